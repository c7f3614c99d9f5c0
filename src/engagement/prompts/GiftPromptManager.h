/*
 * Declares the choice of a helping gift, made from the player's story progress, energy, boosters
 * and running modifiers. ShowGift is the one entry point; the private methods each answer for one
 * kind of gift and return nothing when it is not due.
 */
#pragma once

#include "economy/currency/RewardItem.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Economy {
// Only references to these are held, so declarations will do.
class BoosterSystem;
class CurrencyModifierSystem;
class EnergySystem;
} // namespace Com::Pelvanto::Nyra::Economy
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Helps a new player along with a spell of unlimited hints, energy or a booster. The gift popup grants it.
class GiftPromptManager final : public Owner {
public:
    GiftPromptManager(Revizidur::PopupSystem::IPopupController& popupController,
                      const LevelSystem::ILevelSystemController& levelSystemController,
                      const Economy::EnergySystem& energySystem, const Economy::BoosterSystem& boosterSystem,
                      const Economy::CurrencyModifierSystem& currencyModifierSystem,
                      const Manager::Progress::ProgressFeatureManager& progressFeatureManager)
        : popupController(popupController), levelSystemController(levelSystemController), energySystem(energySystem),
          boosterSystem(boosterSystem), currencyModifierSystem(currencyModifierSystem),
          progressFeatureManager(progressFeatureManager) {}

    // Yields whether a gift was found, after waiting on the popup queue if there was one.
    Task<bool> ShowGift();

private:
    using Gift = std::optional<Economy::RewardItem>;

    // Also records the gift as taken, so call it only when the result will be offered.
    Gift TakeHintGift() const;
    // Leaves no mark of its own, so it can be due again whenever energy runs low.
    Gift EnergyGift() const;
    Gift BoosterGift() const;
    bool IsInFirstStory() const;

    // All six are borrowed and must outlive the manager.
    Revizidur::PopupSystem::IPopupController& popupController;
    const LevelSystem::ILevelSystemController& levelSystemController;
    const Economy::EnergySystem& energySystem;
    const Economy::BoosterSystem& boosterSystem;
    const Economy::CurrencyModifierSystem& currencyModifierSystem;
    const Manager::Progress::ProgressFeatureManager& progressFeatureManager;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
