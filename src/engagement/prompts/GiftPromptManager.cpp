/*
 * Picks at most one gift for a new player and queues the popup that offers it. Hints are tried
 * first, then energy, then a booster, each with its own conditions on progress and on what the
 * player already has.
 */
#include "engagement/prompts/GiftPromptManager.h"

#include "core/config/TutorialUtility.h"
#include "core/util/ProjectConstants.h"
#include "economy/boosters/BoosterSystem.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/energy/EnergySystem.h"
#include "progression/ILevelSystemController.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace Economy;
using namespace Util::Constants;
using Util::Config::ConfigManager;

namespace {

constexpr int CluesBeforeHintGift = 2;
constexpr int LowEnergy = 60;

} // namespace

Task<bool> GiftPromptManager::ShowGift() {
    // A later gift is worked out only when the earlier ones gave nothing. That matters because the
    // first two also write to the save store: when hints are due, the energy key is not touched.
    const Gift gift = TakeHintGift().or_else([this] { return EnergyGift(); }).or_else([this] { return BoosterGift(); });
    if (gift) {
        co_await Revizidur::PopupSystem::PopupQueueExtension::AddPopupToOpenQueue(
            popupController, PopupSystem::PopupConstants::GiftPopup, {{"items", std::vector{*gift}}});
    }
    co_return gift.has_value();
}

GiftPromptManager::Gift GiftPromptManager::TakeHintGift() const {
    // The value 1 marks the gift as taken. Otherwise it needs an unfinished first story and
    // clueLastLevel of at least 2 in its first episode.
    if (ConfigManager::Get().GetInt(PreferencesConstants::HintGiftPrefs) == 1 || !IsInFirstStory() ||
        levelSystemController.GetEpisode(0, 0).clueLastLevel < CluesBeforeHintGift) {
        return std::nullopt;
    }
    // Marked before the popup is queued, so a second call cannot offer the hints again.
    ConfigManager::Get().SetInt(PreferencesConstants::HintGiftPrefs, 1);
    return RewardItem{CurrencyType::UnlimitedHint, ProjectConstants::HintGiftAmount};
}

GiftPromptManager::Gift GiftPromptManager::EnergyGift() const {
    // Removed whether or not a gift follows; the conditions below do not read it.
    ConfigManager::Get().DeleteKey(PreferencesConstants::EnergyGiftPrefs);
    // 59 energy qualifies and 60 does not. Energy that is already unlimited rules the gift out.
    if (!IsInFirstStory() || energySystem.Amount().Value() >= LowEnergy ||
        currencyModifierSystem.IsModifierActive(CurrencyType::UnlimitedEnergy)) {
        return std::nullopt;
    }
    return RewardItem{CurrencyType::UnlimitedEnergy, ProjectConstants::EnergyGiftAmount};
}

GiftPromptManager::Gift GiftPromptManager::BoosterGift() const {
    const auto& boosters = EnumValues<BoosterType>();
    const auto due = std::ranges::find_if(
        boosters, [this](BoosterType booster) { return progressFeatureManager.ShowBoosterTutorial(booster); });
    // The end test must come before due is dereferenced. Only the first due booster counts: if its
    // time is running, there is no gift.
    if (!Util::TutorialUtility::ShowTutorials() || due == boosters.end() || boosterSystem.IsBoosterTimeActive(*due)) {
        return std::nullopt;
    }
    return RewardItem{ToCurrency(*due), ProjectConstants::BoosterGiftAmount};
}

bool GiftPromptManager::IsInFirstStory() const {
    // Relies on story 0 being there.
    return !levelSystemController.GetStory(0).value().isCompleted;
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
