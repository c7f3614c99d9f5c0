#pragma once

#include "core/util/Prelude.h"
#include "gameplay/scoring/LevelCompleteStatus.h"
#include "platform/async/Task.h"

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Revizidur::NotificationSystem {
class ILocalNotificationController;
}

namespace Revizidur::Plx::Leaderboard {
class IPlxLeaderboardController;
}

namespace Com::Pelvanto::Nyra::Economy {
class CurrencyHelper;
class DebtLedger;
class LevelRewardHelper;
class StarSystem;
} // namespace Com::Pelvanto::Nyra::Economy

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {
class IDailyChallengeManager;
class IWeeklyScoreManager;
class RemoteConfigManager;
} // namespace Com::Pelvanto::Nyra::LiveSystem

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class LevelAnalytics;
class LevelPlay;
struct LevelContext;

/// What the objects of a level are worth together, and the time that they are allotted.
struct LevelPar {
    int maxScore = 0;
    float levelTime = 0;
};

/// Turns a finished play into progress, stars and rewards.
class LevelEnding final : public Owner {
public:
    LevelEnding(Manager::GameManager& gameManager, LevelSystem::ILevelSystemController& levelSystemController,
                Economy::LevelRewardHelper& levelRewardHelper, Economy::StarSystem& starSystem,
                Economy::CurrencyHelper& currencyHelper, const LiveSystem::RemoteConfigManager& remoteConfigManager,
                Revizidur::Plx::Leaderboard::IPlxLeaderboardController& leaderboardController,
                Revizidur::LanguageSystem::ILanguageController& languageController,
                Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController,
                LiveSystem::IDailyChallengeManager& dailyChallengeManager,
                LiveSystem::IWeeklyScoreManager& weeklyScoreManager, Economy::DebtLedger& debts,
                LevelAnalytics& analytics);

    /// Records and grants everything at once, without a wait. Call it once for a play.
    LevelCompleteStatus Settle(const LevelContext& context, const LevelPlay& play, LevelPar par);
    /// Posts the total to the level's leaderboard. It never fails, and gives up on a slow connection.
    /// A challenge's result is recorded however the wait ends.
    Task<> PostScore(LevelContext context, float totalScore);

private:
    void ProcessGameEnded(const LevelContext& context, const LevelPlay& play, LevelCompleteStatus& status);
    void ProcessChallengeEnded(const LevelContext& context, const LevelPlay& play, LevelCompleteStatus& status);
    bool WillShowAd(const LevelContext& context) const;
    Task<> SetClaimNotification();
    /// Gives the player's rank, or NoRank.
    Task<int> AddScore(std::string leaderboardId, float finalScore);

    Manager::GameManager& gameManager;
    LevelSystem::ILevelSystemController& levelSystemController;
    Economy::LevelRewardHelper& levelRewardHelper;
    Economy::StarSystem& starSystem;
    Economy::CurrencyHelper& currencyHelper;
    const LiveSystem::RemoteConfigManager& remoteConfigManager;
    Revizidur::Plx::Leaderboard::IPlxLeaderboardController& leaderboardController;
    Revizidur::LanguageSystem::ILanguageController& languageController;
    Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController;
    LiveSystem::IDailyChallengeManager& dailyChallengeManager;
    LiveSystem::IWeeklyScoreManager& weeklyScoreManager;
    Economy::DebtLedger& debts;
    LevelAnalytics& analytics;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
