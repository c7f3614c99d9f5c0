#pragma once

#include "platform/render/Texture.h"

namespace Platform {

/// A baked picture. It stays compressed, as WebP strips from the top down that can be decoded side by side, and the
/// device unpacks it when it is drawn, no larger than it is shown. It never changes, so any thread may read it.
class PackedTexture final : public Texture {
public:
    /// Every strip but the last is a multiple of this high, so that each can be shrunk without its neighbours.
    static constexpr int StripRows = 16;

    /// Throws unless the strips are WebP images that fit together.
    explicit PackedTexture(std::vector<std::string> strips);

    std::size_t StripCount() const { return strips.size(); }
    Bitmap DecodeStrip(std::size_t index) const { return Bitmap::Decode(strips.at(index)); }
    Bitmap ToBitmap() const override;

private:
    PackedTexture(glm::ivec2 size, std::vector<std::string>& taken);

    std::vector<std::string> strips;
};

} // namespace Platform
