#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Eight bits a channel, with the colour premultiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel FromColor(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first. It needs no graphics context, so it may be made on any thread.
class Bitmap {
public:
    static constexpr std::int64_t DefaultPixelLimit = 8192 * 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG, JPEG or WebP file's bytes. Throws on anything else, and before decoding when the picture is too
    /// large.
    static Bitmap Decode(std::string_view bytes, std::int64_t pixelLimit = DefaultPixelLimit);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Pixel At(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Platform
