/*
 * Listens to level, episode, story, mini-game and object events and turns them into percentages
 * for the social services. Everything passes through ReportAchievement, which skips ids already
 * known to be complete and stores newly completed ones before reporting them. The stored set is
 * loaded before the first subscription. When the social services become authenticated, the
 * completed ids are sent again directly, and object progress is worked out afresh from the current
 * amount.
 */
#include "online/achievements/AchievementManager.h"

#include "core/config/StoredJson.h"
#include "economy/balances/ObjectSystem.h"
#include "online/achievements/SocialIds.h"
#include "online/social/ISocialServices.h"
#include "progression/ILevelSystemController.h"

#include <array>

namespace Com::Pelvanto::Nyra::AchievementSystem {

using namespace LevelSystem;
using namespace Util::Config;
using namespace Util::Constants;
using Revizidur::SocialServices::ISocialServices;
using Revizidur::SocialServices::SocialAuthStatus;
namespace SocialIds = SocialServices::SocialIds;

namespace {

constexpr float Complete = 100;

constexpr auto ObjectGoals = std::to_array<std::pair<std::string_view, int>>({
    {SocialIds::FindObjects100, 100},
    {SocialIds::FindObjects50, 50},
    {SocialIds::FindObjects25, 25},
    {SocialIds::FindObjects10, 10},
});

// The result is not capped: 30 of 50 gives 60, and 30 of 25 gives 120. A goal of zero or less
// gives 0, which avoids the division and never counts as progress.
float Percent(int reached, int goal) {
    return goal > 0 ? static_cast<float>(reached) / static_cast<float>(goal) * Complete : 0;
}

bool CheckFirstLevel(const LevelModel& level) {
    return level.storyId == 0 && level.episodeId == 0 && level.levelId == 0;
}

bool CheckFirstMiniGame(const MiniGameModel& miniGame) {
    return miniGame.storyId == 0 && miniGame.episodeId == 0 && miniGame.miniGameId == 0;
}

// Guards the index into both per-episode id arrays but measures only CompleteStory0Episode, so the
// two must keep the same length. With five entries, episodes 0 to 4 pass and 5 does not.
bool HasAchievements(const EpisodeModel& episode) {
    return episode.storyId == 0 && episode.episodeId >= 0 &&
           episode.episodeId < std::ssize(SocialIds::CompleteStory0Episode);
}

} // namespace

AchievementManager::AchievementManager(ILevelSystemController& levelSystemController, ISocialServices& socialServices,
                                       Economy::ObjectSystem& objectSystem)
    : levelSystemController(levelSystemController), socialServices(socialServices) {
    // Comes before the subscriptions, so that an early event finds the known ids and its save
    // cannot replace the stored set with a nearly empty one.
    LoadCompleted();
    const ILevelSystemController& levels = levelSystemController;
    levels.OnLevelCompleted().Subscribe(*this, [this](const LevelModel& level) { CompleteLevel(level); });
    levels.OnEpisodeCompleted().Subscribe(*this, [this](const EpisodeModel& episode) { CompleteEpisode(episode); });
    levels.OnStoryCompleted().Subscribe(*this, [this](const StoryModel& story) { CompleteStory(story); });
    levels.OnMiniGameCompleted().Subscribe(*this, [this](const MiniGameModel& game) { CompleteMiniGame(game); });
    levels.OnEpisodeCandy().Subscribe(*this, [this](const EpisodeModel& episode) { EpisodeCandy(episode); });
    objectSystem.Amount().Subscribe(*this, [this](int amount) { ObjectFound(amount); });
    // objectSystem is captured by reference and not kept as a member, so it must outlive this
    // subscription.
    socialServices.AuthStatus().Subscribe(*this, [this, &objectSystem](SocialAuthStatus status) {
        if (status == SocialAuthStatus::Authenticated) {
            ReportCompleted();
            // Partial progress is not stored, so the current amount is reported again for goals
            // not yet reached.
            ObjectFound(objectSystem.Amount().Value());
        }
    });
}

void AchievementManager::ReportAchievement(std::string_view achievementId, float progress) {
    const std::string id(achievementId);
    if (completedAchievements.Contains(id)) {
        return;
    }
    // Remembered and saved whether or not anyone is signed in; ReportCompleted relies on this to
    // offer the achievement later.
    if (Revizidur::SocialServices::IsComplete(progress)) {
        completedAchievements.Add(id);
        SaveCompleted();
    }
    socialServices.ReportAchievement(id, progress);
}

void AchievementManager::ObjectFound(int amount) {
    // One amount feeds every goal. With 30 objects the goals of 100, 50, 25 and 10 get 30, 60, 120
    // and 300 percent.
    for (const auto& [id, goal] : ObjectGoals) {
        ReportAchievement(id, Percent(amount, goal));
    }
}

void AchievementManager::CompleteLevel(const LevelModel& levelModel) {
    if (CheckFirstLevel(levelModel)) {
        ReportAchievement(SocialIds::FirstLevel, Complete);
    }
}

void AchievementManager::CompleteEpisode(const EpisodeModel& episodeModel) {
    if (HasAchievements(episodeModel)) {
        ReportAchievement(SocialIds::CompleteStory0Episode[episodeModel.episodeId], Complete);
    }
}

void AchievementManager::CompleteStory(const StoryModel& storyModel) {
    if (storyModel.storyId == 0) {
        ReportAchievement(SocialIds::CompleteStory0, Complete);
    }
}

void AchievementManager::CompleteMiniGame(const MiniGameModel& miniGameModel) {
    if (CheckFirstMiniGame(miniGameModel)) {
        ReportAchievement(SocialIds::FirstMiniGame, Complete);
    }
}

void AchievementManager::EpisodeCandy(const EpisodeModel& episodeModel) {
    if (HasAchievements(episodeModel)) {
        ReportAchievement(SocialIds::AllStarStory0Episode[episodeModel.episodeId],
                          Percent(episodeModel.candy, episodeModel.targetCandy));
    }
    // The event carries only the episode's candy, so the story's totals are read from the
    // controller. Without a story 0 there, nothing is reported.
    if (const auto story = episodeModel.storyId == 0 ? levelSystemController.GetStory(0) : std::nullopt) {
        ReportAchievement(SocialIds::AllStarStory0, Percent(story->candy, story->targetCandy));
    }
}

void AchievementManager::ReportCompleted() {
    // The social services skip those that the platform already has.
    for (const std::string& id : completedAchievements) {
        // Bypasses ReportAchievement, which would return early for every id in this set.
        socialServices.ReportAchievement(id, Complete);
    }
}

void AchievementManager::LoadCompleted() {
    if (auto stored = StoredJson::Load<Util::OrderedSet<std::string>>(PreferencesConstants::CompletedAchievements)) {
        completedAchievements = std::move(*stored);
    } else {
        // With nothing loaded, the set is still empty and is stored in that form.
        SaveCompleted();
    }
}

void AchievementManager::SaveCompleted() const {
    StoredJson::Save(PreferencesConstants::CompletedAchievements, completedAchievements);
}

} // namespace Com::Pelvanto::Nyra::AchievementSystem
