/*
 * Takes a snapshot of the active level, its episode and the boosters before play changes them, and
 * derives the picture key and the home screen arrival from level data. Later steps compare against
 * this snapshot, so it must be taken before the level is completed.
 */
#include "gameplay/level/LevelContext.h"

#include "core/flow/GameManager.h"
#include "core/util/ProjectConstants.h"
#include "economy/boosters/BoosterSystem.h"
#include "progression/ILevelSystemController.h"
#include "progression/definitions/LevelSystemConstants.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using Economy::BoosterType;
using LevelSystem::LevelType;

LevelContext LevelContext::OfActiveLevel(const Manager::GameManager& gameManager,
                                         const LevelSystem::ILevelSystemController& levelSystem,
                                         const Economy::BoosterSystem& boosterSystem) {
    const LevelSystem::LevelModel& level = gameManager.ActiveLevelModel().value();
    LevelContext context{.level = level,
                         .challenge = gameManager.ActiveChallenge(),
                         .episode = levelSystem.GetEpisode(level.storyId, level.episodeId)};
    // A challenge keeps the defaults: it is no story level, its mini-games flag stays false, and
    // no booster counts, even one that is active.
    if (context.challenge) {
        return context;
    }
    // lastLevel equals the level's id only while that level is the next to be finished. With
    // lastLevel 4, level 4 is a story play and level 2 is a replay.
    context.isStoryLevel = level.levelType == LevelType::ClueLevel || context.episode.lastLevel == level.levelId;
    context.isAllMiniGamesCompleted = levelSystem.IsAllMiniGamesCompleted(level.storyId, level.episodeId);
    for (const auto booster : {BoosterType::DisableObjectName, BoosterType::ObjectImage, BoosterType::DoubleGain}) {
        if (boosterSystem.IsBoosterActive(booster)) {
            context.activeBoosters.insert(booster);
        }
    }
    return context;
}

std::string LevelContext::LevelKey() const {
    return Util::Constants::ProjectConstants::StoryEpisodePrefixCapital(level.storyId, level.episodeId);
}

Manager::DashboardOpenStatus ArrivalFrom(const LevelSystem::LevelModel& level) {
    using enum Manager::DashboardOpenStatus;
    // The challenge type is tested first, so its storyId plays no part. For other levels, ids from
    // AdditionalStoryIdStart upwards count as special events.
    if (level.levelType == LevelType::DailyChallenge) {
        return FromDailyChallenge;
    }
    return level.storyId < LevelSystem::LevelSystemConstants::AdditionalStoryIdStart ? FromGame : FromSpecialEvent;
}

} // namespace Com::Pelvanto::Nyra::Gameplay
