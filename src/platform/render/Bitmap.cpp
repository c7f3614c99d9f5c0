/*
 * Turns PNG, JPEG and WebP bytes into premultiplied pixels, and pixels back into PNG or JPEG.
 * Decode first reads the size that the header declares, so that a picture over the limit is
 * refused before memory is taken for it. WebP then goes straight to its codec, while the others go
 * through SDL_image, which is loaded on first use. SDL's side works with straight alpha, so Decode
 * multiplies the colour after loading and Encode divides it again before saving. Failures are
 * thrown as std::runtime_error.
 */
#include "platform/render/Bitmap.h"

#include "platform/app/SharedLibrary.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int Opaque = 255;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";
constexpr std::string_view WebpSignature = "RIFF";

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of a surface, and turns SDL's null result into an exception, so callers need no
// check of their own.
SdlSurface Own(SDL_Surface* surface) {
    if (!surface) {
        throw std::runtime_error(std::string("Cannot read the image: ") + SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

/// The codecs of PNG and JPEG, which the game's own pictures, in WebP, do without, and which bring those of several
/// other formats with them.
struct Codecs {
    Codecs() : library("libSDL2_image-2.0.so.0", "image library") {
        decltype(&IMG_Init) start = nullptr;
        library.Find("IMG_Init", start);
        library.Find("IMG_Load_RW", load);
        library.Find("IMG_SavePNG_RW", savePng);
        library.Find("IMG_SaveJPG_RW", saveJpeg);
        // They start themselves on first use otherwise, which is not safe on several threads at once.
        start(IMG_INIT_PNG | IMG_INIT_JPG);
    }

    // The pointers below lead into this library, so they are of use only while it stays loaded.
    SharedLibrary library;
    decltype(&IMG_Load_RW) load;
    decltype(&IMG_SavePNG_RW) savePng;
    decltype(&IMG_SaveJPG_RW) saveJpeg;
};

/// Loaded once for the process, on whichever thread first needs them.
const Codecs& Images() {
    // The language runs this constructor once even when threads race for it. If it throws, the
    // next call tries again.
    static const Codecs codecs;
    return codecs;
}

// Adding half the divisor rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
std::uint8_t Scale(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + Opaque / 2) / Opaque);
}

// The inverse of Scale, up to rounding: 100 at alpha 128 gives (25500 + 64) / 128 = 199. Alpha 0
// has lost its colour and gives black, and the cap holds a colour that is greater than its alpha
// within a byte.
std::uint8_t Unscale(int channel, int alpha) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min((channel * Opaque + alpha / 2) / alpha, Opaque));
}

// Reads at most eight bytes, highest first, so 01 02 gives 258. The check of the end here is what
// lets the header readers use offsets without testing them.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) {
        throw std::runtime_error("The image is cut short");
    }
    std::uint64_t value = 0;
    for (const char byte : bytes.substr(at, count)) {
        // A plain char may be signed, and a byte from 0x80 up would then smear ones over the
        // higher bits.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

/// Walks a JPEG's segments up to the one that starts the frame.
std::uint64_t JpegPixelCount(std::string_view bytes) {
    for (std::size_t at = JpegSignature.size(); BigEndian(bytes, at, 1) == 0xff;) {
        const auto marker = BigEndian(bytes, at + 1, 1);
        // The markers c0 to cf start a frame, except c4, c8 and cc. After the marker come a length
        // of two bytes and a precision of one, then the height at 5 and the width at 7.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        }
        // These markers carry no length to skip by, or start or end the picture data, so no frame
        // header can be expected after them.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) {
            break;
        }
        // A repeated ff is padding and is passed one byte at a time. Otherwise the length counts
        // its own two bytes but not the marker's, so a length of 16 moves on by 18.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    throw std::runtime_error("The JPEG image has no frame");
}

std::uint64_t WebpPixelCount(std::string_view bytes) {
    int width = 0;
    int height = 0;
    if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height) == 0) {
        throw std::runtime_error("The WebP image has no frame");
    }
    return static_cast<std::uint64_t>(width) * height;
}

/// Atlas pages are WebP and large, so they are decoded in place and premultiplied by the codec.
Bitmap DecodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    // WebPGetFeatures fills in the size that the bitmap is made from, so it has to come before the
    // output is set up.
    if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("The WebP image has no frame");
    }
    Bitmap bitmap(config.input.width, config.input.height);
    config.output.colorspace = MODE_rgbA;
    // The codec writes into the bitmap's own memory, within the stride and the byte size given
    // below.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.Pixels().data()),
                            bitmap.Width() * int{sizeof(Pixel)}, bitmap.Pixels().size_bytes()};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) {
        throw std::runtime_error("The WebP image is damaged");
    }
    return bitmap;
}

std::uint64_t DeclaredPixelCount(std::string_view bytes) {
    if (bytes.starts_with(PngSignature)) {
        // The signature takes 8 bytes and the length and name of the first chunk 8 more, so the
        // width is at 16 and the height at 20. Each has 32 bits, so the product fits in 64.
        return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
    }
    if (bytes.starts_with(JpegSignature)) {
        return JpegPixelCount(bytes);
    }
    if (bytes.starts_with(WebpSignature)) {
        return WebpPixelCount(bytes);
    }
    throw std::runtime_error("The image is not PNG, JPEG or WebP");
}

// Stands in for a file's write: it appends to the string that Encode hangs on the stream, and
// reports every item as written.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

template <class Save>
std::string Encode(Bitmap straight, Save save) {
    // The bitmap came by value, so it can be changed in place. The surface below only borrows its
    // pixels, and must not outlive it.
    for (Pixel& pixel : straight.Pixels()) {
        if (pixel.a != Opaque) {
            pixel = {Unscale(pixel.r, pixel.a), Unscale(pixel.g, pixel.a), Unscale(pixel.b, pixel.a), pixel.a};
        }
    }
    const SdlSurface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(straight.Pixels().data(), straight.Width(), straight.Height(), 32,
                                               straight.Width() * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.hidden.unknown.data1 = &bytes;
    if (save(surface.get(), &stream) != 0) {
        throw std::runtime_error(std::string("Cannot write the image: ") + SDL_GetError());
    }
    return bytes;
}

} // namespace

Pixel Pixel::FromColor(Color color) {
    const auto byte = [](float value) {
        // The comparison also sends NaN to 0. Half-transparent white gives 0.5 * 255 + 0.5 = 128
        // in all four channels.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0F) * Opaque + 0.5F : 0);
    };
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes, std::int64_t pixelLimit) {
    if (DeclaredPixelCount(bytes) > static_cast<std::uint64_t>(pixelLimit)) {
        throw std::runtime_error("The image is too large");
    }
    if (bytes.starts_with(WebpSignature)) {
        return DecodeWebp(bytes);
    }
    // The 1 makes the loader close the stream. The stream reads from the caller's bytes without
    // copying them.
    SdlSurface surface = Own(Images().load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    Bitmap bitmap(surface->w, surface->h);
    const auto* source = static_cast<const char*>(surface->pixels);
    // Rows are copied one by one because a surface's pitch may be longer than its pixels need.
    for (int row = 0; row < bitmap.height; ++row, source += surface->pitch) {
        std::memcpy(&bitmap.At(0, row), source, bitmap.width * sizeof(Pixel));
    }
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a != Opaque) {
            pixel = {Scale(pixel.r, pixel.a), Scale(pixel.g, pixel.a), Scale(pixel.b, pixel.a), pixel.a};
        }
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The 0 keeps the saver from closing the stream, which lives on Encode's stack.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return Images().savePng(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return Images().saveJpeg(surface, stream, 0, quality);
    });
}

} // namespace Platform
