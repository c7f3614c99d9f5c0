#pragma once

#include "platform/async/DateTime.h"

#include <string>
#include <vector>

namespace Platform {

struct ScoreEntry {
    std::string playerId;
    /// As the backend stores it: it may end in "#" and digits.
    std::string playerName;
    /// The leader has rank 0.
    int rank = 0;
    double score = 0;
};

struct ScorePage {
    int offset = 0;
    int limit = 0;
    int total = 0;
    std::vector<ScoreEntry> results;
};

/// The entries around the player, in rank order, the player's own among them.
struct ScoreRange {
    std::vector<ScoreEntry> results;
};

/// One closed period of a leaderboard that resets.
struct LeaderboardVersionRecord {
    std::string id;
    DateTime end;
};

/// Newest first.
struct VersionList {
    std::vector<LeaderboardVersionRecord> results;
};

} // namespace Platform
