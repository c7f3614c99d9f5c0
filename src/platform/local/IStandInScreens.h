#pragma once

#include "platform/async/Task.h"

#include <string>
#include <vector>

namespace Platform {

struct StandInChoice {
    /// Also the name of its button's node.
    std::string id;
    std::string label;
};

struct StandInListItem {
    std::string title;
    std::string detail;
    /// From 0 to 1.
    float progress = 0;
};

/// A screen of an outside service. It says what it is, so that nobody takes it for the real thing.
struct StandInPrompt {
    std::string title;
    std::string text;
    std::vector<StandInListItem> items;
    /// The one that goes ahead comes first.
    std::vector<StandInChoice> choices;
    /// When above 0, the screen runs for that long in unscaled time, like a video, and then goes by itself.
    float seconds = 0;
};

/// Draws the stand-ins' screens over the game. All of it works at time scale 0.
class IStandInScreens {
public:
    virtual ~IStandInScreens() = default;

    /// Covers the game, after any earlier prompt, and yields the id of the choice; or nothing when the time ran out.
    virtual Task<std::string> Ask(StandInPrompt prompt) = 0;

    /// Shows a line for a moment, taking no taps.
    virtual void Notify(const std::string& text) = 0;

    /// Shows or hides the strip that stands for a banner ad.
    virtual void SetBanner(bool visible, bool atTop) = 0;
};

} // namespace Platform
