/*
 * Keeps the flag as an integer in the save store, where only 1 means no ads; setting it changes
 * memory until the store is saved.
 */
#pragma once

#include "core/config/ConfigManager.h"

/// The stored switch that removes advertising.
namespace Com::Pelvanto::Nyra::Util::AdsUtility {

inline bool HasNoAds() {
    return Config::ConfigManager::Get().GetInt(Constants::PreferencesConstants::NoAdsPrefs) == 1;
}

inline void SetHasNoAds(bool hasNoAds) {
    Config::ConfigManager::Get().SetInt(Constants::PreferencesConstants::NoAdsPrefs, hasNoAds ? 1 : 0);
}

} // namespace Com::Pelvanto::Nyra::Util::AdsUtility
