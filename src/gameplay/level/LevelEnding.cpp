/*
 * Scores a finished play, records its progress and grants its rewards, then posts the total online
 * as a separate step. Settle runs synchronously: it fills one LevelCompleteStatus, passes it
 * through either the story or the challenge branch, and pays out the rewards which that branch
 * chose. PostScore is a coroutine that waits for the leaderboard for a limited time. Both work
 * from the LevelContext taken before the play, so old and new values can be compared after the
 * level system has changed.
 */
#include "gameplay/level/LevelEnding.h"

#include "content/language/ILanguageController.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/config/AdsUtility.h"
#include "core/flow/GameManager.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/ProjectConstants.h"
#include "economy/balances/StarSystem.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/debts/DebtLedger.h"
#include "economy/loot/LevelRewardHelper.h"
#include "engagement/notifications/ILocalNotificationController.h"
#include "engagement/notifications/NotificationIds.h"
#include "gameplay/level/InterstitialRule.h"
#include "gameplay/level/LevelAnalytics.h"
#include "gameplay/level/LevelContext.h"
#include "gameplay/scoring/CandyStarUtility.h"
#include "gameplay/scoring/LevelPlay.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "liveops/weekly/IWeeklyScoreManager.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "online/leaderboards/LeaderboardConstants.h"
#include "platform/async/Wait.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace AnalyticsSystem::AnalyticsConstants;
using namespace CandyStarUtility;
using namespace LiveSystem::WeeklyScoreConstants;
using LevelSystem::LevelCompletedResult;

namespace {

constexpr int ChallengeMinCandy = 1;
// Stands for a failed post, for a post that returns no entry, and for a challenge whose rank has
// not arrived in time.
constexpr int NoRank = -1;
constexpr double MostSecondsToPost = 4;

// The three bonuses are computed from the level's maximum score, so they follow the worth of its
// objects.
LevelCompleteStatus Score(const LevelContext& context, const LevelPlay& play, LevelPar par) {
    const auto max = static_cast<float>(par.maxScore);
    LevelCompleteStatus status{.score = play.Score(),
                               .timeBonus = GetTimeBonus(max, par.levelTime, play.PlayTime()),
                               .accuracyBonus = GetAccuracyBonus(max, play.CorrectClick(), play.WrongClick()),
                               .hintBonus = GetHintBonus(max, play.HintsUsed()),
                               .levelModel = context.level,
                               .isStoryLevel = context.isStoryLevel};
    const auto objects = static_cast<int>(context.level.targetObjects.size() + context.level.secretObjects.size());
    // Candy comes last because TotalScore() reads the score and bonuses set above. A challenge
    // uses its own minimum instead of the episode's.
    status.totalCandy = ScoreToCandy(max, status.TotalScore(), objects,
                                     context.challenge ? ChallengeMinCandy : context.episode.minCandy);
    return status;
}

} // namespace

LevelEnding::LevelEnding(Manager::GameManager& gameManager, LevelSystem::ILevelSystemController& levelSystemController,
                         Economy::LevelRewardHelper& levelRewardHelper, Economy::StarSystem& starSystem,
                         Economy::CurrencyHelper& currencyHelper,
                         const LiveSystem::RemoteConfigManager& remoteConfigManager,
                         Revizidur::Plx::Leaderboard::IPlxLeaderboardController& leaderboardController,
                         Revizidur::LanguageSystem::ILanguageController& languageController,
                         Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController,
                         LiveSystem::IDailyChallengeManager& dailyChallengeManager,
                         LiveSystem::IWeeklyScoreManager& weeklyScoreManager, Economy::DebtLedger& debts,
                         LevelAnalytics& analytics)
    : gameManager(gameManager), levelSystemController(levelSystemController), levelRewardHelper(levelRewardHelper),
      starSystem(starSystem), currencyHelper(currencyHelper), remoteConfigManager(remoteConfigManager),
      leaderboardController(leaderboardController), languageController(languageController),
      localNotificationController(localNotificationController), dailyChallengeManager(dailyChallengeManager),
      weeklyScoreManager(weeklyScoreManager), debts(debts), analytics(analytics) {}

// Each call grants candy, rewards and weekly points again, so a second call for the same play
// would pay twice.
LevelCompleteStatus LevelEnding::Settle(const LevelContext& context, const LevelPlay& play, LevelPar par) {
    LevelCompleteStatus status = Score(context, play, par);
    status.showAd = WillShowAd(context);
    if (context.challenge) {
        ProcessChallengeEnded(context, play, status);
    } else {
        ProcessGameEnded(context, play, status);
    }
    status.isDoubleGain = context.activeBoosters.contains(Economy::BoosterType::DoubleGain);
    // This is read before the rewards are added, so a DoubleGold among them would not alter the
    // flag for this play.
    status.isDoubleGold = currencyHelper.HasAmount(Economy::CurrencyType::DoubleGold, 1);
    // Both branches only choose rewards. The currency is added here, in one place, with the active
    // boosters applied; for a challenge that set is empty.
    for (const Economy::RewardItem& reward : status.rewards) {
        currencyHelper.AddCurrencyWithModifierAndBooster(context.activeBoosters, reward.currency, reward.amount,
                                                         AnalyticsGameReward, context.level.Detail());
    }
    return status;
}

// The context is taken by value because the coroutine uses it across a suspension, when the
// caller's copy may be gone.
Task<> LevelEnding::PostScore(LevelContext context, float totalScore) {
    const Task<int> rank =
        AddScore(context.challenge ? context.challenge->leaderboardId
                                   : SocialServices::LeaderboardConstants::GetStoryLeaderboardId(context.level),
                 totalScore);
    Economy::Debt result;
    if (context.challenge) {
        // The debt captures the manager, id, task and score rather than this object or the
        // coroutine's locals, so it can be settled without them. The rank is read only once the
        // task has succeeded; otherwise the challenge is completed with NoRank.
        result = debts.Owe([manager = &dailyChallengeManager, id = context.challenge->challengeId, rank, totalScore] {
            manager->CompleteChallenge(id, rank.IsSucceeded() ? rank.Result() : NoRank, totalScore);
        });
    }
    // The wait is capped at four seconds, so a slow leaderboard cannot hold the player back. If
    // the post is still running then, a challenge is recorded with rank -1.
    co_await EndsWithin(rank, MostSecondsToPost);
    result.Settle();
}

void LevelEnding::ProcessGameEnded(const LevelContext& context, const LevelPlay& play, LevelCompleteStatus& status) {
    const LevelSystem::LevelModel& level = context.level;
    const LevelSystem::EpisodeModel& episode = context.episode;
    // The episode in the context is a copy from before the play, so this play's candy is added by
    // hand to find the new star count. AddEpisodeCandy below does not change it.
    const int prevStars = CandyToStar(episode.candy, episode.targetCandy);
    const int newStars = CandyToStar(episode.candy + status.totalCandy, episode.targetCandy);
    const bool hasCluesLeft = episode.clueLastLevel < episode.numberOfClueLevels;
    const Economy::LevelOutcome outcome{.isNewStar = newStars > prevStars,
                                        .star = newStars,
                                        .isStory = hasCluesLeft,
                                        .isReplay = (!hasCluesLeft && episode.lastLevel > level.levelId) ||
                                                    episode.candy > episode.targetCandy};

    // The check guards front(), which must not be called on an empty list. Only the first secret
    // object is reported.
    if (!level.secretObjects.empty()) {
        levelSystemController.SecretObjectFound(level.storyId, level.episodeId, level.secretObjects.front());
    }
    // Progress is recorded before the analytics below, which read the story progress from the same
    // controller.
    status.levelCompletedResult = levelSystemController.CompleteLevel(level);
    levelSystemController.AddEpisodeCandy(level.storyId, level.episodeId, status.totalCandy);
    status.prevCandy = episode.candy;
    status.targetCandy = episode.targetCandy;
    status.rewards = levelRewardHelper.GetRewards(level, outcome);
    // The result is a set of flags, so finishing the episode is tested as one bit among others.
    if (HasFlag(status.levelCompletedResult, LevelCompletedResult::Episode)) {
        gameManager.ForgetLastPlayedEpisode();
    }

    analytics.LogCompleteEvent(context, play, status.totalCandy);
    if (outcome.isNewStar) {
        // Only the difference is added to the balance, while the event carries the total: going
        // from 1 star to 3 adds 2 and logs 3.
        starSystem.Add(newStars - prevStars, AnalyticsGameStar, level.Detail());
        analytics.LogStarEvent(context, newStars);
    }
    // The task is not awaited, which keeps Settle free of waits.
    weeklyScoreManager.AddScore(CompleteLevelScore).Forget();
}

// A challenge leaves episode progress, episode candy and stars untouched. The context must hold a
// challenge, or value() throws.
void LevelEnding::ProcessChallengeEnded(const LevelContext& context, const LevelPlay& play,
                                        LevelCompleteStatus& status) {
    status.levelCompletedResult = LevelCompletedResult::Level;
    status.targetCandy = MaxCandy;
    status.rewards = Economy::LevelRewardHelper::GetChallengeReward(context.challenge.value());
    analytics.LogCompleteEvent(context, play, status.totalCandy);
    weeklyScoreManager.AddScore(CompleteDailyChallengeScore).Forget();
    SetClaimNotification().Forget();
}

bool LevelEnding::WillShowAd(const LevelContext& context) const {
    // A player without ads is ruled out first, and the rule is then not evaluated. Hours may be
    // fractional: 90 minutes count as 1.5.
    return !Util::AdsUtility::HasNoAds() &&
           IsInterstitialDue(remoteConfigManager.RemoteConfig(), context.level, context.episode,
                             (DateTime::Now() - gameManager.FirstOpenDate()).TotalHours());
}

Task<> LevelEnding::SetClaimNotification() {
    // The notification's texts are looked up when it is scheduled, so the language must be ready
    // before GetText is called.
    co_await WaitUntilNot(languageController.IsLanguageReady(), false);
    localNotificationController.ScheduleLocalNotification(
        {.id = NotificationIds::ChallengeToClaim,
         .delay = static_cast<int>(Util::Constants::ProjectConstants::DayInS),
         .title = languageController.GetText("DailyChallengeClaimTitle"),
         .text = languageController.GetText("DailyChallengeClaimText")});
}

Task<int> LevelEnding::AddScore(std::string leaderboardId, float finalScore) {
    // Failures end here as a warning and NoRank, so PostScore can await the task without handling
    // a standard exception itself.
    try {
        const auto entry = co_await leaderboardController.AddScore(leaderboardId, finalScore);
        co_return entry ? entry->rank : NoRank;
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
        co_return NoRank;
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
