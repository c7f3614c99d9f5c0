#pragma once

#include "platform/async/Enum.h"

namespace Platform {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
};
// clang-format on
NYRA_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InBack,
          OutBack, InOutBack)

/// Exactly 0 at 0 and 1 at 1; some eases leave that range in between.
float Evaluate(Ease ease, float fraction);

} // namespace Platform
