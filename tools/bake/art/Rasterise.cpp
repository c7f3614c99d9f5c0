/*
 * Turns SVG text into a raster: librsvg parses the text from a memory stream, then renders it
 * through a Cairo context on the result's own pixels.
 */
#include "bake/art/Rasterise.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace Bake::Art {
namespace {

template <typename T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes over the error; the exception copies the message before the error is freed.
void ThrowIfSet(GError* error) {
    if (error != nullptr) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw std::runtime_error(owned->message);
    }
}

} // namespace

Raster Rasterise(std::string_view svg, int width, int height, Area window) {
    GError* error = nullptr;
    // The stream borrows the text without copying it, which works because parsing ends before this
    // function returns.
    const Object<GInputStream> stream(
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr), g_object_unref);
    const Object<RsvgHandle> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    ThrowIfSet(error);

    if (window.Empty()) {
        window = {0, 0, width, height};
    }
    Raster result(window.width, window.height);
    // Shifts the full-size drawing rather than shrinking it: a window at x 100 puts the drawing's
    // column 100 at column 0.
    const RsvgRectangle viewport{static_cast<double>(-window.x), static_cast<double>(-window.y),
                                 static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle.get(), result.OpenCanvas().get(), &viewport, &error);
    ThrowIfSet(error);
    return result;
}

} // namespace Bake::Art
