#pragma once

#include "economy/currency/CurrencyType.h"
#include "platform/async/Lifetime.h"
#include "progression/models/LevelSystemTypes.h"

namespace Com::Pelvanto::Nyra::Economy {
class BoosterSystem;
class InventorySystem;
} // namespace Com::Pelvanto::Nyra::Economy

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Manager::Progress {

/// Tells which features the first story has opened so far, and whose tutorial is due. What is open stays open.
class ProgressFeatureManager final : public Owner {
public:
    ProgressFeatureManager(const Economy::InventorySystem& inventorySystem, const Economy::BoosterSystem& boosterSystem,
                           LevelSystem::ILevelSystemController& levelSystemController);

    bool IsBoxUnlocked() const;
    /// Due once the first repair is done and the player holds a box.
    bool ShowBoxTutorial() const;
    void CompleteBoxTutorial();

    bool IsAnyBoosterUnlocked() const;
    /// A booster that the player holds counts as open.
    bool IsBoosterUnlocked(Economy::BoosterType booster) const;
    bool ShowBoosterTutorial(Economy::BoosterType booster) const;
    bool ShowBoosterTutorial(Economy::BoosterType booster, LevelSystem::GameType gameType) const;
    /// Whether the tutorial of an earlier booster is still due.
    bool HasAnyOtherBoosterTutorial(Economy::BoosterType booster) const;
    void CompleteBoosterTutorial(Economy::BoosterType booster, LevelSystem::GameType gameType);

    bool IsDailyChallengeUnlocked() const;
    /// `hasOpenChallenge`: some active challenge is not completed.
    bool ShowDailyChallengeTutorial(bool hasOpenChallenge) const;
    void CompleteDailyChallengeTutorial();

    bool IsWeeklyBestUnlocked() const;

private:
    bool HasBox() const;
    bool IsEpisodeOpen(int episodeId) const;
    void CheckBox();
    void CheckProgress();

    const Economy::InventorySystem& inventorySystem;
    const Economy::BoosterSystem& boosterSystem;
    LevelSystem::ILevelSystemController& levelSystemController;
};

} // namespace Com::Pelvanto::Nyra::Manager::Progress
