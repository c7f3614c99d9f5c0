#pragma once

#include "core/util/OrderedSet.h"
#include "platform/async/Lifetime.h"

#include <string>

namespace Revizidur::SocialServices {
class ISocialServices;
}

namespace Com::Pelvanto::Nyra::Economy {
class ObjectSystem;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
struct EpisodeModel;
struct LevelModel;
struct MiniGameModel;
struct StoryModel;
} // namespace Com::Pelvanto::Nyra::LevelSystem

namespace Com::Pelvanto::Nyra::AchievementSystem {

/// Turns progress in the game into achievements. It remembers which are complete, and offers those again at every
/// sign-in, so that none is lost for having been earned while signed out.
class AchievementManager final : public Owner {
public:
    AchievementManager(LevelSystem::ILevelSystemController& levelSystemController,
                       Revizidur::SocialServices::ISocialServices& socialServices, Economy::ObjectSystem& objectSystem);

    /// `progress` is in percent. Does nothing for an achievement that is known to be complete.
    void ReportAchievement(std::string_view achievementId, float progress);

private:
    void ObjectFound(int amount);
    void CompleteLevel(const LevelSystem::LevelModel& levelModel);
    void CompleteEpisode(const LevelSystem::EpisodeModel& episodeModel);
    void CompleteStory(const LevelSystem::StoryModel& storyModel);
    void CompleteMiniGame(const LevelSystem::MiniGameModel& miniGameModel);
    void EpisodeCandy(const LevelSystem::EpisodeModel& episodeModel);
    void ReportCompleted();
    void LoadCompleted();
    void SaveCompleted() const;

    LevelSystem::ILevelSystemController& levelSystemController;
    Revizidur::SocialServices::ISocialServices& socialServices;
    Util::OrderedSet<std::string> completedAchievements;
};

} // namespace Com::Pelvanto::Nyra::AchievementSystem
