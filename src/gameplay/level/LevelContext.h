#pragma once

#include "core/flow/DashboardOpenStatus.h"
#include "economy/currency/CurrencyType.h"
#include "progression/models/EpisodeModel.h"
#include "progression/models/LevelModel.h"

#include <optional>
#include <set>

namespace Com::Pelvanto::Nyra::Economy {
class BoosterSystem;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// What is settled about a play when it begins: the level, where the player stands, and the boosters.
struct LevelContext {
    /// For the level that the game manager last started. Throws when there is none.
    static LevelContext OfActiveLevel(const Manager::GameManager& gameManager,
                                      const LevelSystem::ILevelSystemController& levelSystem,
                                      const Economy::BoosterSystem& boosterSystem);

    LevelSystem::LevelModel level;
    std::optional<LevelSystem::DailyChallengeLevelModel> challenge;
    /// As it stood before this play.
    LevelSystem::EpisodeModel episode;
    /// A clue level, or the first play of a story level.
    bool isStoryLevel = false;
    bool isAllMiniGamesCompleted = false;
    std::set<Economy::BoosterType> activeBoosters;

    /// The key of the episode's picture and of its atlas.
    std::string LevelKey() const;
    bool IsTutorial() const { return isStoryLevel && level.showTutorial; }
};

/// How the home screen receives a player who comes from this level.
Manager::DashboardOpenStatus ArrivalFrom(const LevelSystem::LevelModel& level);

} // namespace Com::Pelvanto::Nyra::Gameplay
