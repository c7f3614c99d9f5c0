#pragma once

#include "platform/render/Texture.h"

namespace Platform {

/// A picture of which only the alpha is drawn, such as a distance field. It keeps one byte a pixel, in memory and on
/// the device, and its colour is black.
class AlphaTexture final : public Texture {
public:
    AlphaTexture(int width, int height) : Texture(width, height), alpha(static_cast<std::size_t>(width) * height) {}

    /// Row by row, top row first.
    std::span<const std::uint8_t> Alpha() const { return alpha; }
    /// For writing now: the change shows at the next draw.
    std::span<std::uint8_t> EditAlpha() {
        MarkEdited();
        return alpha;
    }

    Bitmap ToBitmap() const override {
        Bitmap bitmap(Width(), Height());
        std::ranges::transform(alpha, bitmap.Pixels().begin(), [](std::uint8_t value) { return Pixel{.a = value}; });
        return bitmap;
    }

private:
    std::vector<std::uint8_t> alpha;
};

} // namespace Platform
