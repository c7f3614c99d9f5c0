#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Bake::Art {

/// A rectangle of pixels, counted from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Area&) const = default;
};

/// Tunes a drawing to the light of its surroundings: first the saturation, then a factor for each channel.
struct Grade {
    float saturation = 1;
    float red = 1;
    float green = 1;
    float blue = 1;

    /// Reads "saturation red green blue"; throws on anything else.
    static Grade Parse(const std::string& text);
    bool operator==(const Grade&) const = default;
};

/// One pixel, premultiplied by its alpha, in Cairo's order.
struct Pixel {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
class Raster {
public:
    using Canvas = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

    Raster() = default;
    Raster(int width, int height, Pixel fill = {});

    /// Throws if the bytes are not a PNG.
    static Raster FromPng(std::string_view bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Lays `source` over this picture with its top left corner at x, y. What falls outside is dropped.
    void Draw(const Raster& source, int x, int y, float opacity = 1);
    /// Removes this picture where `mask`, placed at x, y, is opaque.
    void EraseUnder(const Raster& mask, int x, int y);
    void Apply(const Grade& grade);

    /// The smallest area that holds every pixel whose alpha is above `threshold`; empty if there is none.
    Area Bounds(std::uint8_t threshold = 0) const;
    /// The area may reach outside the picture, where it is transparent.
    Raster Cropped(Area area) const;
    Raster Trimmed() const { return Cropped(Bounds()); }
    Raster Scaled(int newWidth, int newHeight) const;

    /// Red, green, blue and alpha bytes, not premultiplied.
    std::vector<std::uint8_t> ToRgba() const;
    std::string ToPng() const;
    /// Quality is 0 to 100, where 100 is lossless. Alpha is always exact.
    std::string ToWebp(int quality) const;
    void SavePng(const std::filesystem::path& file) const;

    /// A Cairo context that draws into this picture, which must outlive it.
    Canvas OpenCanvas();

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Bake::Art
