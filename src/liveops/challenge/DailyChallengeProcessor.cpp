// The part of DailyChallengeManager that sorts the challenges against the recorded results.

#include "liveops/challenge/DailyChallengeManager.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using namespace LevelSystem;

namespace {

constexpr int ClaimOrder = 0;
constexpr int CompletedOrder = 100;
constexpr int PlayableOrder = 1000;

DailyChallengeLevelModel LevelOf(const DailyChallengeModel& challenge) {
    DailyChallengeLevelModel level;
    static_cast<LevelInfo&>(level) = challenge.levelInfo;
    level.storyId = challenge.storyId;
    level.episodeId = challenge.episodeId;
    level.levelId = -1;
    level.levelType = LevelType::DailyChallenge;
    level.challengeId = challenge.id;
    level.leaderboardId = challenge.challengeLeaderboardId;
    level.rewardGold = challenge.rewardGold;
    level.rewardGoldMultiplier = challenge.rewardGoldMultiplier;
    return level;
}

} // namespace

Task<> DailyChallengeManager::ProcessChallenges() {
    // The waits below give other code time to replace loadedChallenges, so the loops run over a
    // copy. It copies the pointers and not the models, so what Classify writes shows in both
    // lists.
    const std::vector<Challenge> challenges = loadedChallenges;
    // Before the waits too, so that a challenge just played is never offered again.
    for (const Challenge& challenge : challenges) {
        Classify(*challenge);
    }
    loadStatus.Set(ChallengeLoadStatus::Loading);
    for (const Challenge& challenge : challenges) {
        // The pass above has just set isCompleted, so no standing is requested for a challenge
        // without a recorded result.
        if (challenge->isCompleted) {
            co_await SetLeaderboard(challenge);
        }
    }

    std::vector<std::string> listedIds;
    // The previous list stays in place through the waits. From here to the last status there is no
    // wait, so no caller meets a half-filled list between them.
    allChallenges.clear();
    for (const Challenge& challenge : challenges) {
        listedIds.push_back(challenge->id);
        // Needed a second time: SetLeaderboard stores the new rank and score in the prefs, and
        // this call copies them into the model. It also picks up a result recorded or claimed
        // during the waits.
        if (Classify(*challenge)) {
            allChallenges.push_back(challenge);
        }
    }
    // A partial reply may lack a challenge that still has a result, and pruning by its ids would
    // lose that result.
    if (isReplyWhole) {
        prefs.KeepOnly(listedIds);
    }
    // Date decides before order. On one date, orders 1000, 0 and 100 become 0, 100, 1000, and
    // equal pairs keep the order of the reply.
    std::ranges::stable_sort(
        allChallenges, {}, [](const auto& challenge) { return std::pair(challenge->challengeDate, challenge->order); });
    loadStatus.Set(allChallenges.empty() ? ChallengeLoadStatus::NoChallenge : ChallengeLoadStatus::Loaded);
}

Task<> DailyChallengeManager::SetLeaderboard(Challenge challenge) {
    const auto [versionId, entry] =
        co_await leaderboard.GetStanding(challenge->challengeLeaderboardId, challenge->challengeDate);
    challenge->versionId = versionId;
    // Without an entry the recorded rank and score stay as they were, while versionId is replaced
    // either way.
    if (entry) {
        prefs.UpdateChallengePrefs(challenge->id, entry->rank, static_cast<float>(entry->score));
    }
}

// Yields whether the challenge belongs in the list. With a result it is listed, at 100 while
// active and 0 afterwards; without one it gets 1000 and is listed only while active.
bool DailyChallengeManager::Classify(DailyChallengeModel& challenge) const {
    const DailyChallengePrefs* result = prefs.GetChallengePrefs(challenge.id);
    challenge.isCompleted = result != nullptr;
    challenge.levelModel = challenge.IsPlayable() ? std::optional(LevelOf(challenge)) : std::nullopt;
    if (result == nullptr) {
        challenge.order = PlayableOrder;
        return challenge.isActive;
    }
    challenge.order = challenge.isActive ? CompletedOrder : ClaimOrder;
    // A negative rank marks a score that could not be posted, so the model gets no rank but keeps
    // the score.
    challenge.rank = result->rank >= 0 ? std::optional(result->rank) : std::nullopt;
    challenge.score = result->score;
    return true;
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
