/*
 * Finds the player's score for a given day: from the live leaderboard for today or later, else
 * from the version that closed on that day. Version ids are kept for each leaderboard, so a
 * request for the list goes out only when a newer day is asked for.
 */
#include "liveops/challenge/DailyChallengeLeaderboard.h"

#include "core/util/PelvantoLogger.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

namespace {

constexpr int VersionLimit = 7;
/// The leaderboards come up just after the sign-in that also starts the first load.
constexpr double MostSecondsToInitialize = 2;

} // namespace

Task<DailyChallengeLeaderboard::Standing> DailyChallengeLeaderboard::GetStanding(std::string leaderboardId,
                                                                                 DateTime day) {
    if (!leaderboardController.IsInitialized().Value()) {
        // The wait is bounded and its outcome is not looked at: after two seconds the read is
        // tried anyway.
        co_await EndsWithin(WaitUntilNot(leaderboardController.IsInitialized(), false), MostSecondsToInitialize);
    }
    Standing standing;
    try {
        if (day >= DateTime::Now().Date()) {
            standing.entry = co_await leaderboardController.GetPlayerScore(leaderboardId);
            co_return standing;
        }
        standing.versionId = co_await GetLeaderboardVersion(leaderboardId, day);
        if (!standing.versionId.empty()) {
            standing.entry = co_await leaderboardController.GetPlayerVersionScore(leaderboardId, standing.versionId);
        }
    } catch (const std::exception& failure) {
        // The standing is returned as far as it got. If only the score fails, the version id is
        // already set.
        PelvantoLogger::LogWarning(failure.what());
    }
    co_return standing;
}

Task<std::string> DailyChallengeLeaderboard::GetLeaderboardVersion(std::string leaderboardId, DateTime day) {
    auto& versions = leaderboardVersions[leaderboardId];
    // A day later than all known ones has closed since the list was read.
    if (versions.empty() || versions.rbegin()->first < day) {
        const auto list = co_await leaderboardController.GetLeaderboardVersions(leaderboardId, VersionLimit);
        for (const LeaderboardVersionRecord& version : list.value_or(VersionList()).results) {
            // The time of day is dropped, so the day passed in must be a plain date too, or the
            // lookup below finds nothing.
            versions[version.end.Date()] = version.id;
        }
    }
    const auto found = versions.find(day);
    co_return found != versions.end() ? found->second : std::string();
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
