/*
 * Keeps a picture packed as WebP and unpacks it when its pixels are first asked for.
 */
#include "platform/render/Texture.h"

#include <webp/decode.h>

#include <stdexcept>

namespace Platform {

Texture::Texture(std::string webp) : packed(std::move(webp)) {
    // Reads only the size from the header, without decoding the picture.
    if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size(), &width, &height) == 0) {
        throw std::runtime_error("The texture is not a WebP image");
    }
}

const Bitmap& Texture::Pixels() const {
    if (!packed.empty() && pixels.Pixels().empty()) {
        pixels = Bitmap::Decode(packed);
    }
    return pixels;
}

void Texture::Shrink() const {
    // Without the packed form the pixels are the only copy, so they stay.
    if (!packed.empty()) {
        pixels = Bitmap();
    }
}

Bitmap& Texture::Edit() {
    // Unpacks before the packed form is dropped, which would no longer match the edited pixels.
    Pixels();
    packed.clear();
    ++revision;
    return pixels;
}

} // namespace Platform
