#pragma once

#include "platform/async/Ambient.h"
#include "platform/async/Enum.h"

namespace Platform {

enum class HapticPattern { LightTap, Error };
NYRA_ENUM(HapticPattern, LightTap, Error)

/// Short vibrations, on a device that has them. Reach it with IHaptics::Get().
class IHaptics : public Ambient<IHaptics> {
public:
    virtual ~IHaptics() = default;

    virtual void Play(HapticPattern pattern) = 0;
};

} // namespace Platform
