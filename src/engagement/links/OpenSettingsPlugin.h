#pragma once

#include "core/util/Prelude.h"
#include "platform/services/device/ILauncher.h"

namespace Com::Pelvanto::Nyra::Links::OpenSettingsPlugin {

/// Opens the system's settings for the game, where the player can allow notifications again.
inline void OpenSettings() {
    ILauncher::Get().OpenApplicationSettings();
}

} // namespace Com::Pelvanto::Nyra::Links::OpenSettingsPlugin
