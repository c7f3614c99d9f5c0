/*
 * Guards each backend request behind the sign-in state and forwards it. InitializeAsync sets that
 * state, and until it has ended with a signed-in player, Send answers with nullopt and leaves the
 * backend alone. The requests for the open leaderboard reuse the versioned ones with an empty
 * version id, so both kinds share one path.
 */
#include "online/leaderboards/PlxLeaderboardController.h"

#include "online/account/IPlxAuthController.h"
#include "online/account/IPlxCoreController.h"
#include "platform/async/Wait.h"
#include "platform/services/games/ILeaderboards.h"

namespace Revizidur::Plx::Leaderboard {

template <class T>
Task<std::optional<T>> PlxLeaderboardController::Send(std::function<Task<T>()> request) {
    // Nothing may be awaited ahead of request(). The lambdas passed in capture their caller's
    // parameters by reference, and those are gone once the caller has returned the task.
    if (!isInitialized.Value()) {
        co_return std::nullopt;
    }
    co_return co_await request();
}

Task<> PlxLeaderboardController::InitializeAsync() {
    co_await plxCoreController.AwaitCoreInitialization();
    // Waiting is the one status that holds this up. Any other ends the wait, and only
    // Authenticated opens the requests.
    const auto status = co_await WaitUntilNot(plxAuthController.AuthStatus(), Auth::PlxAuthStatus::Waiting);
    isInitialized.SetAndNotify(status == Auth::PlxAuthStatus::Authenticated);
}

Task<std::optional<ScoreEntry>> PlxLeaderboardController::AddScore(std::string leaderboardId, double score) {
    return Send<ScoreEntry>([&] { return leaderboards.AddScore(leaderboardId, score); });
}

Task<std::optional<ScorePage>> PlxLeaderboardController::GetScores(std::string leaderboardId, int limit, int offset) {
    return GetVersionScores(std::move(leaderboardId), {}, limit, offset);
}

Task<std::optional<ScoreEntry>> PlxLeaderboardController::GetPlayerScore(std::string leaderboardId) {
    return GetPlayerVersionScore(std::move(leaderboardId), {});
}

Task<std::optional<ScoreRange>> PlxLeaderboardController::GetPlayerRange(std::string leaderboardId, int rangeLimit) {
    return GetVersionPlayerRange(std::move(leaderboardId), {}, rangeLimit);
}

Task<std::optional<VersionList>> PlxLeaderboardController::GetLeaderboardVersions(std::string leaderboardId,
                                                                                  int limit) {
    // A limit of 5 is passed on as 5, while 0 or -1 becomes nullopt.
    return Send<VersionList>(
        [&] { return leaderboards.GetVersions(leaderboardId, limit > 0 ? std::optional(limit) : std::nullopt); });
}

Task<std::optional<VersionScoreEntry>> PlxLeaderboardController::GetPlayerVersionScore(std::string leaderboardId,
                                                                                       std::string versionId) {
    return Send<ScoreEntry>([&] { return leaderboards.GetPlayerScore({leaderboardId, versionId}); });
}

Task<std::optional<VersionScorePage>>
PlxLeaderboardController::GetVersionScores(std::string leaderboardId, std::string versionId, int limit, int offset) {
    // The backend call takes the offset before the limit, the reverse of this method's own
    // parameters. Both are ints, so the compiler would not notice a swap.
    return Send<ScorePage>([&] { return leaderboards.GetScores({leaderboardId, versionId}, offset, limit); });
}

Task<std::optional<VersionScoreRange>>
PlxLeaderboardController::GetVersionPlayerRange(std::string leaderboardId, std::string versionId, int rangeLimit) {
    return Send<ScoreRange>([&] { return leaderboards.GetPlayerRange({leaderboardId, versionId}, rangeLimit); });
}

} // namespace Revizidur::Plx::Leaderboard
