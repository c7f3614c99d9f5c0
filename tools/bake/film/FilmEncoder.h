#pragma once

#include "bake/art/Raster.h"

#include <theora/theoraenc.h>

#include <memory>
#include <string>

namespace Bake {

/// Writes pictures of one size as an Ogg Theora film.
class FilmEncoder {
public:
    /// Throws unless both sides are multiples of 16.
    FilmEncoder(int width, int height, int frameRate);
    ~FilmEncoder() { ogg_stream_clear(&stream); }
    FilmEncoder(const FilmEncoder&) = delete;
    FilmEncoder& operator=(const FilmEncoder&) = delete;

    void Add(const Art::Raster& frame, bool isLast);
    /// The file, which is whole after the last frame.
    const std::string& Bytes() const { return bytes; }

private:
    void Write(ogg_packet& packet);

    std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> context{nullptr, th_encode_free};
    ogg_stream_state stream{};
    std::string bytes;
};

} // namespace Bake
