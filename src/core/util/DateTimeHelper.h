#pragma once

#include "core/util/Prelude.h"
#include "platform/async/DateTime.h"

/// The device's clock, which is the only one the game has.
namespace Revizidur::TimeSystem::DateTimeHelper {

inline DateTime GetTime() {
    return DateTime::Now();
}

inline DateTime GetUtcTime() {
    return DateTime::UtcNow();
}

inline DateTime GetFuture(float seconds) {
    return GetTime().AddSeconds(seconds);
}

/// Seconds from now to a local time; negative when it is past.
inline float GetSeconds(DateTime future) {
    return static_cast<float>((future - GetTime()).TotalSeconds());
}

} // namespace Revizidur::TimeSystem::DateTimeHelper
