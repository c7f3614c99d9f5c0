#pragma once

#include "platform/async/Enum.h"

#include <cstdint>

namespace Platform {

/// Sorts nodes for cameras and physics queries. The numbered ones keep apart worlds that share a scene.
enum class Layer { Default, UI, Popup, Overlay, Effects, World1, World2 };
NYRA_ENUM(Layer, Default, UI, Popup, Overlay, Effects, World1, World2)

/// A set of layers. In a template, a list of their names.
struct LayerMask {
    std::uint32_t bits = ~0U;

    static constexpr LayerMask Of(std::same_as<Layer> auto... layers) {
        return {(0U | ... | (1U << static_cast<unsigned>(layers)))};
    }

    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace Platform
