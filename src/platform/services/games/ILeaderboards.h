#pragma once

#include "platform/async/Task.h"
#include "platform/services/games/Scores.h"

#include <optional>
#include <string>

namespace Platform {

/// Names a leaderboard as it stands now or, with a version, as it stood when that version closed.
struct LeaderboardKey {
    std::string id;
    std::string version;
};

/// Leaderboards, as the signed-in player sees them. The tasks throw ServiceError: NotFound where they need an entry
/// of the player's and there is none.
class ILeaderboards {
public:
    virtual ~ILeaderboards() = default;

    /// Yields the player's entry after the post.
    virtual Task<ScoreEntry> AddScore(std::string id, double score) = 0;

    virtual Task<ScorePage> GetScores(LeaderboardKey board, int offset, int limit) = 0;
    virtual Task<ScoreEntry> GetPlayerScore(LeaderboardKey board) = 0;

    /// Yields the player's entry and up to `rangeLimit` on each side of it.
    virtual Task<ScoreRange> GetPlayerRange(LeaderboardKey board, int rangeLimit) = 0;

    virtual Task<VersionList> GetVersions(std::string id, std::optional<int> limit) = 0;
};

} // namespace Platform
