#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/services/games/Scores.h"

#include <map>
#include <optional>

namespace Revizidur::Plx::Leaderboard {
class IPlxLeaderboardController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {

/// Reads the leaderboards of challenges. Nothing here fails: what cannot be read is absent.
class DailyChallengeLeaderboard final : public Owner {
public:
    struct Standing {
        /// Empty for the live leaderboard, and for a past day whose version is unknown.
        std::string versionId;
        std::optional<ScoreEntry> entry;
    };

    explicit DailyChallengeLeaderboard(Revizidur::Plx::Leaderboard::IPlxLeaderboardController& leaderboardController)
        : leaderboardController(leaderboardController) {}

    /// Where the player stands on that day: live for today, and as it closed for an earlier one.
    Task<Standing> GetStanding(std::string leaderboardId, DateTime day);

private:
    Task<std::string> GetLeaderboardVersion(std::string leaderboardId, DateTime day);

    Revizidur::Plx::Leaderboard::IPlxLeaderboardController& leaderboardController;
    /// For each leaderboard, the id of the version that ended on each day.
    std::map<std::string, std::map<DateTime, std::string>> leaderboardVersions;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
