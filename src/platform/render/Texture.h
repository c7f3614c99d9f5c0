#pragma once

#include "platform/math/Math.h"
#include "platform/render/Bitmap.h"

#include <memory>

namespace Platform {

struct TextureOptions {
    /// Keeps the picture smooth when it is drawn small. Turn it off for one that changes often.
    bool mipmaps = true;
};

/// A picture that can be drawn. It lives in memory and reaches the graphics device only when it is first drawn.
class Texture {
public:
    explicit Texture(Bitmap pixels, TextureOptions options = {})
        : width(pixels.Width()), height(pixels.Height()), pixels(std::move(pixels)), options(options) {}
    virtual ~Texture() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {Width(), Height()}; }
    const TextureOptions& Options() const { return options; }

    /// Empty for a kind of texture that keeps none in memory.
    const Bitmap& Pixels() const { return pixels; }
    /// A copy of the picture, unpacked if need be.
    virtual Bitmap ToBitmap() const { return pixels; }
    /// The pixels, for writing now: the change shows at the next draw. Their size must stay.
    Bitmap& Edit() {
        MarkEdited();
        return pixels;
    }

    /// Counts the edits, so that the device can tell when its copy is stale.
    std::uint64_t Revision() const { return revision; }

protected:
    /// A texture without a Bitmap: it keeps no pixels in memory, or keeps them in a form of its own.
    Texture(int width, int height) : width(width), height(height), options{.mipmaps = false} {}

    /// For a kind that keeps its pixels in its own way: they have changed.
    void MarkEdited() { ++revision; }

private:
    int width = 0;
    int height = 0;
    Bitmap pixels;
    TextureOptions options;
    std::uint64_t revision = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace Platform
