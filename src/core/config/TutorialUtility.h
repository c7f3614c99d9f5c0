#pragma once

#include "core/config/ConfigManager.h"

/// The stored switch for tutorials, on until the player turns it off.
namespace Com::Pelvanto::Nyra::Util::TutorialUtility {

inline bool ShowTutorials() {
    return Config::ConfigManager::Get().GetInt(Constants::PreferencesConstants::TutorialPrefs, 1) == 1;
}

inline void SetShowTutorials(bool show) {
    Config::ConfigManager::Get().SetInt(Constants::PreferencesConstants::TutorialPrefs, show ? 1 : 0);
}

} // namespace Com::Pelvanto::Nyra::Util::TutorialUtility
