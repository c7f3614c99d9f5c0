/*
 * Keeps pictures as premultiplied 32-bit pixels and has Cairo draw on them in place. A drawing
 * method opens a context on the target's own pixels and paints a surface that wraps the source's,
 * so neither picture is copied first. Grading and measuring walk the pixels directly. PNG encoding
 * reads the same kind of wrapped surface, while WebP encoding goes through ToRgba, which undoes
 * the premultiplication. Failures to decode, encode or write are thrown as std::runtime_error.
 */
#include "bake/art/Raster.h"

#include <cairo.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Bake::Art {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int Opaque = 255;
constexpr int LosslessQuality = 100;
// WebP's methods run from 0, the fastest, to 6, the smallest output, so this leans towards speed.
constexpr int WebpEffort = 2;

/// A view of the raster's own pixels. Cairo only writes to it when it is the target of a context.
Surface SurfaceOf(const Raster& raster) {
    // Cairo takes a mutable pointer even for a surface that is just read, hence the cast. The
    // surface borrows the pixels, so it must not outlive the raster.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(raster.Pixels().data()));
    // Rows lie back to back with no padding: a width of 10 gives 40 bytes. Four-byte pixels keep
    // each row aligned as Cairo demands for ARGB32.
    const int stride = raster.Width() * static_cast<int>(sizeof(Pixel));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, raster.Width(), raster.Height(), stride),
            cairo_surface_destroy};
}

// The operator decides what happens to the target: SOURCE replaces it, OVER blends onto it and
// DEST_OUT takes away from it in proportion to the source's alpha.
void Compose(Raster& target, cairo_surface_t* source, int x, int y, cairo_operator_t mode, float opacity = 1) {
    const auto canvas = target.OpenCanvas();
    cairo_set_operator(canvas.get(), mode);
    cairo_set_source_surface(canvas.get(), source, x, y);
    cairo_paint_with_alpha(canvas.get(), opacity);
}

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(closure);
    // Cairo asks for exact lengths, so a file that is cut short ends in an error here instead of a
    // read past its end.
    if (rest.size() < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, rest.data(), length);
    // The view doubles as the read position: dropping the bytes just handed over makes the next
    // call carry on after them.
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

int AppendWebp(const std::uint8_t* data, std::size_t length, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), length);
    // WebP takes a nonzero result as leave to go on; zero would abort the encoding.
    return 1;
}

} // namespace

Grade Grade::Parse(const std::string& text) {
    Grade grade;
    if (!(std::istringstream(text) >> grade.saturation >> grade.red >> grade.green >> grade.blue)) {
        throw std::runtime_error(R"(a grade is "saturation red green blue", not ")" + text + '"');
    }
    return grade;
}

Raster::Raster(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Raster Raster::FromPng(std::string_view bytes) {
    // On failure Cairo returns a surface in an error state, not null, so the status is what has to
    // be tested.
    const Surface surface(cairo_image_surface_create_from_png_stream(ReadBytes, &bytes), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("not a PNG image");
    }
    Raster result(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    // Painting converts whatever format the PNG was decoded to into this class's ARGB32; a picture
    // without alpha comes out opaque.
    Compose(result, surface.get(), 0, 0, CAIRO_OPERATOR_SOURCE);
    return result;
}

void Raster::Draw(const Raster& source, int x, int y, float opacity) {
    Compose(*this, SurfaceOf(source).get(), x, y, CAIRO_OPERATOR_OVER, opacity);
}

void Raster::EraseUnder(const Raster& mask, int x, int y) {
    Compose(*this, SurfaceOf(mask).get(), x, y, CAIRO_OPERATOR_DEST_OUT);
}

void Raster::Apply(const Grade& grade) {
    for (Pixel& pixel : pixels) {
        // The weights add up to 1, so a grey pixel has a luma equal to its channels and is not
        // changed by the saturation.
        const float luma = 0.213F * pixel.red + 0.715F * pixel.green + 0.072F * pixel.blue;
        const auto graded = [&](float channel, float factor) {
            // Saturation moves the channel away from or towards the luma: with luma 100, channel
            // 200, saturation 0.5 and factor 1 the value is 150.
            const float value = (luma + (channel - luma) * grade.saturation) * factor;
            // The upper limit is the alpha, not 255, because a premultiplied channel may not
            // exceed it. Adding 0.5 makes the cast round to nearest.
            return static_cast<std::uint8_t>(std::clamp<float>(value + 0.5F, 0, pixel.alpha));
        };
        pixel = {graded(pixel.blue, grade.blue), graded(pixel.green, grade.green), graded(pixel.red, grade.red),
                 pixel.alpha};
    }
}

Area Raster::Bounds(std::uint8_t threshold) const {
    // The edges start inside out, so the first match sets all four. If nothing matches, right
    // stays at -1 and marks the empty result.
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).alpha > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    // Both edges are inclusive, hence the added 1: left 3 and right 7 make a width of 5.
    return right < 0 ? Area{} : Area{left, top, right - left + 1, bottom - top + 1};
}

Raster Raster::Cropped(Area area) const {
    Raster result(area.width, area.height);
    // The negative offset brings the area's corner to 0, 0. The new raster starts out transparent,
    // and stays so where the area reaches outside this picture.
    result.Draw(*this, -area.x, -area.y);
    return result;
}

Raster Raster::Scaled(int newWidth, int newHeight) const {
    Raster result(newWidth, newHeight);
    const auto canvas = result.OpenCanvas();
    // The scale must be set before the source, because Cairo fixes a source to the transformation
    // in force when it is set.
    cairo_scale(canvas.get(), static_cast<double>(newWidth) / width, static_cast<double>(newHeight) / height);
    cairo_set_source_surface(canvas.get(), SurfaceOf(*this).get(), 0, 0);
    // Repeats the border pixels outwards, so that filtering at the edges does not mix in
    // transparency from outside the picture.
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_paint(canvas.get());
    return result;
}

std::vector<std::uint8_t> Raster::ToRgba() const {
    std::vector<std::uint8_t> bytes(pixels.size() * sizeof(Pixel));
    auto out = bytes.begin();
    for (const Pixel& pixel : pixels) {
        // Divides by alpha with rounding: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // Zero alpha is handled apart to avoid dividing by it, and the cap covers channels above
        // their alpha.
        for (const int channel : {pixel.red, pixel.green, pixel.blue}) {
            *out++ = pixel.alpha == 0 ? 0 : std::min(Opaque, (channel * Opaque + pixel.alpha / 2) / pixel.alpha);
        }
        *out++ = pixel.alpha;
    }
    return bytes;
}

std::string Raster::ToPng() const {
    std::string bytes;
    if (cairo_surface_write_to_png_stream(SurfaceOf(*this).get(), AppendPng, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode the picture as PNG");
    }
    return bytes;
}

std::string Raster::ToWebp(int quality) const {
    WebPConfig config;
    WebPPicture picture;
    if (WebPConfigInit(&config) == 0 || WebPPictureInit(&picture) == 0) {
        throw std::runtime_error("the WebP library does not match its header");
    }
    config.lossless = quality >= LosslessQuality ? 1 : 0;
    config.method = WebpEffort;
    config.use_sharp_yuv = 1;
    // In lossless mode WebP reads the quality as effort, not as loss, so the library's default is
    // kept there.
    if (config.lossless == 0) {
        config.quality = static_cast<float>(quality);
    }

    std::string bytes;
    // Must be set before the import, which then keeps the pixels as ARGB instead of converting
    // them to YUV; lossless encoding needs that.
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    picture.writer = AppendWebp;
    picture.custom_ptr = &bytes;
    // The outcome is stored rather than thrown at once, so that the picture's memory is freed on
    // both paths.
    const bool encoded =
        WebPPictureImportRGBA(&picture, ToRgba().data(), width * static_cast<int>(sizeof(Pixel))) != 0 &&
        WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) {
        throw std::runtime_error("cannot encode the picture as WebP");
    }
    return bytes;
}

void Raster::SavePng(const std::filesystem::path& file) const {
    // The flush pushes the bytes out before the stream is tested; otherwise a failed write could
    // first show in the destructor, which reports nothing.
    if (!(std::ofstream(file, std::ios::binary) << ToPng() << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): the canvas changes the pixels.
Raster::Canvas Raster::OpenCanvas() {
    // The context holds its own reference to the surface, so the temporary one may go at once. The
    // pixels still belong to this raster.
    return {cairo_create(SurfaceOf(*this).get()), cairo_destroy};
}

} // namespace Bake::Art
