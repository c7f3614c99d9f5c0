#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"
#include "platform/services/games/Scores.h"

namespace Revizidur::Plx::Leaderboard {

/// A closed version is read in the same shapes as the open leaderboard.
using VersionScoreEntry = ScoreEntry;
using VersionScorePage = ScorePage;
using VersionScoreRange = ScoreRange;

/// The leaderboards. While not initialised, every request yields nothing at once. Otherwise one that fails throws
/// ServiceError, as does one for the player's entry when there is none. Nothing is cached or tried again.
class IPlxLeaderboardController {
public:
    virtual ~IPlxLeaderboardController() = default;

    /// Whether the player was signed in at the last initialisation. The end of each one notifies.
    virtual const Observable<bool>& IsInitialized() const = 0;

    /// Waits for the core and for the running sign-in. Never throws.
    virtual Task<> InitializeAsync() = 0;

    /// Yields the player's entry after the post.
    virtual Task<std::optional<ScoreEntry>> AddScore(std::string leaderboardId, double score) = 0;

    virtual Task<std::optional<ScorePage>> GetScores(std::string leaderboardId, int limit, int offset) = 0;
    virtual Task<std::optional<ScoreEntry>> GetPlayerScore(std::string leaderboardId) = 0;
    virtual Task<std::optional<ScoreRange>> GetPlayerRange(std::string leaderboardId, int rangeLimit) = 0;

    /// A limit of 0 or less leaves it to the backend.
    virtual Task<std::optional<VersionList>> GetLeaderboardVersions(std::string leaderboardId, int limit) = 0;

    virtual Task<std::optional<VersionScoreEntry>> GetPlayerVersionScore(std::string leaderboardId,
                                                                         std::string versionId) = 0;
    virtual Task<std::optional<VersionScorePage>> GetVersionScores(std::string leaderboardId, std::string versionId,
                                                                   int limit, int offset) = 0;
    virtual Task<std::optional<VersionScoreRange>> GetVersionPlayerRange(std::string leaderboardId,
                                                                         std::string versionId, int rangeLimit) = 0;
};

} // namespace Revizidur::Plx::Leaderboard
