#include "platform/render/PackedTexture.h"

#include <webp/decode.h>

#include <stdexcept>

namespace Platform {
namespace {

glm::ivec2 SizeOf(const std::vector<std::string>& strips) {
    glm::ivec2 whole(0);
    for (const std::string& strip : strips) {
        glm::ivec2 size(0);
        if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(strip.data()), strip.size(), &size.x, &size.y) == 0) {
            throw std::runtime_error("The texture is not a WebP image");
        }
        if (whole.y > 0 && (size.x != whole.x || whole.y % PackedTexture::StripRows != 0)) {
            throw std::runtime_error("The texture's strips do not fit together");
        }
        whole = {size.x, whole.y + size.y};
    }
    return whole.y > 0 ? whole : throw std::runtime_error("The texture has no strips");
}

} // namespace

PackedTexture::PackedTexture(std::vector<std::string> strips) : PackedTexture(SizeOf(strips), strips) {}

PackedTexture::PackedTexture(glm::ivec2 size, std::vector<std::string>& taken)
    : Texture(size.x, size.y), strips(std::move(taken)) {}

Bitmap PackedTexture::ToBitmap() const {
    Bitmap whole(Width(), Height());
    auto next = whole.Pixels().begin();
    for (std::size_t index = 0; index < strips.size(); ++index) {
        const Bitmap strip = DecodeStrip(index);
        next = std::ranges::copy(strip.Pixels(), next).out;
    }
    return whole;
}

} // namespace Platform
