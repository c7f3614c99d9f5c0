#pragma once

#include "platform/services/games/Scores.h"
#include "ui/popups/IPopupController.h"

namespace Platform {
class Container;
}

namespace Com::Pelvanto::Nyra::Debug {

/// Opens the game's popups with made-up arguments. Some of them change the saved game, and the level's result posts a
/// real score.
class PopupTester final : public Owner {
public:
    explicit PopupTester(Container& services) : services(services) {}

    static std::vector<std::string> Keys();

    /// Opens nothing when the game has nothing to show in that popup.
    Task<> Open(std::string key);

    /// Gives none, and logs why, when the post fails.
    Task<std::optional<ScoreEntry>> AddScore(std::string leaderboardId, float score);

private:
    Container& services;
};

} // namespace Com::Pelvanto::Nyra::Debug
