#pragma once

#include "economy/debts/Debt.h"
#include "progression/models/MetaGameModels.h"

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}

namespace Com::Pelvanto::Nyra::Economy {
class DebtLedger;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {
class IWeeklyScoreManager;
}

namespace Com::Pelvanto::Nyra::MetaGame {

/// Keeps the books of repairs: the progress, the album's cards, the weekly points and the analytics.
class RepairRecorder {
public:
    RepairRecorder(LevelSystem::ILevelSystemController& levelSystemController, Economy::DebtLedger& debts,
                   AnalyticsSystem::AnalyticsManager& analyticsManager,
                   LiveSystem::IWeeklyScoreManager& weeklyScoreManager)
        : levelSystemController(levelSystemController), debts(debts), analyticsManager(analyticsManager),
          weeklyScoreManager(weeklyScoreManager) {}

    /// For a repair whose cost is being taken. The debt may outlive the home scene.
    Economy::Debt Owe(const LevelSystem::MetaGameObjectModel& object) const;
    /// For one that the player could not pay.
    void Refused(const LevelSystem::MetaGameObjectModel& object,
                 const std::vector<Economy::CurrencyType>& missing) const;

private:
    void Record(const LevelSystem::MetaGameObjectModel& object) const;

    LevelSystem::ILevelSystemController& levelSystemController;
    Economy::DebtLedger& debts;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
    LiveSystem::IWeeklyScoreManager& weeklyScoreManager;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
