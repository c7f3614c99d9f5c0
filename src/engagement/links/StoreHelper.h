#pragma once

#include "core/util/Prelude.h"
#include "platform/services/device/ILauncher.h"

namespace Com::Pelvanto::Nyra::Links::StoreHelper {

/// Opens the game's page in the app store.
inline void OpenStore() {
    ILauncher::Get().OpenAddress("market://details?id=com.pelvanto.nyra");
}

} // namespace Com::Pelvanto::Nyra::Links::StoreHelper
