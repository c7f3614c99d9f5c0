#pragma once

#include "core/util/Prelude.h"
#include "platform/render/Screen.h"

namespace Com::Pelvanto::Nyra::UI::DeviceHelper {

inline float DeviceDiagonalSizeInInches() {
    return glm::length(Screen::Get().Size()) / Screen::Get().Dpi();
}

/// Every device gets the phone's layout.
constexpr bool IsTablet() {
    return false;
}

} // namespace Com::Pelvanto::Nyra::UI::DeviceHelper
