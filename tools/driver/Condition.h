#pragma once

#include "driver/GameSession.h"

namespace Driver {

/// Something to wait or play for. All the members that are set must hold.
struct Condition {
    /// Loaded, with the loading panel down.
    std::optional<std::string> scene;
    /// On top, and done opening.
    std::optional<std::string> popup;
    /// The end of the path of a button that a tap would reach.
    std::optional<std::string> button;
    /// Whether a tutorial's hand asks for a tap.
    std::optional<bool> hand;
    /// A story and one of its episodes, completed.
    std::optional<std::pair<int, int>> episode;
    /// At least so many objects of the mansion repaired.
    std::optional<int> repairs;
    /// Anything else; only C++ can ask for it.
    std::function<bool()> custom;

    /// Throws when `command` names no condition.
    static Condition From(const Json& command);

    bool Holds(GameSession& game) const;

    /// Runs frames until it holds. Throws, with what is on the screen, when the time runs out first.
    void Await(GameSession& game, double timeout) const;
};

} // namespace Driver
