/*
 * Maps game situations to clip names: the menu's play list and the sound of a gained currency.
 */
#include "content/audio/Sounds.h"

#include "economy/currency/CurrencyExtensions.h"

namespace Com::Pelvanto::Nyra::SoundSystem::Sounds {

std::vector<Revizidur::AudioSystem::Sound> MenuMusics() {
    // The bare name becomes a Sound with default settings, so it does not loop by itself.
    return {BackgroundMusic};
}

std::optional<std::string_view> GetCurrencySound(Economy::CurrencyType currency) {
    switch (currency) {
    case Economy::CurrencyType::Gold:
    case Economy::CurrencyType::NoAd:
    case Economy::CurrencyType::DoubleGold:
        return Coin;
    case Economy::CurrencyType::Energy:
    case Economy::CurrencyType::UnlimitedEnergy:
        return Energy;
    case Economy::CurrencyType::Hint:
    case Economy::CurrencyType::UnlimitedHint:
        return Hint;
    case Economy::CurrencyType::Star:
        return Star;
    default:
        break;
    }
    // Currencies without a case of their own are tried by group; the first group that matches
    // decides.
    if (IsBox(currency)) {
        return Box;
    }
    if (IsBooster(currency)) {
        return Booster;
    }
    // The explicit optional gives both branches a common type; a currency in no group has no
    // sound.
    return IsItem(currency) ? std::optional(Item) : std::nullopt;
}

} // namespace Com::Pelvanto::Nyra::SoundSystem::Sounds
