/*
 * Turns rasters into Theora packets and collects them as Ogg pages in one string. The constructor
 * writes the stream headers, `Add` converts and encodes one picture at a time, and both pass their
 * packets through `Write`. Pictures must come in playing order and have the size given to the
 * constructor, and the last one must be flagged.
 */
#include "bake/film/FilmEncoder.h"

#include <stdexcept>

namespace Bake {

namespace {

/// Out of 63.
constexpr int Quality = 52;

/// BT.601 with video levels, and one colour to four pixels.
void Convert(const Art::Raster& frame, th_ycbcr_buffer planes) {
    const int width = frame.Width();
    for (int row = 0; row < frame.Height(); ++row) {
        const Art::Pixel* pixel = &frame.At(0, row);
        const std::ptrdiff_t y = row;
        unsigned char* luma = planes[0].data + y * planes[0].stride;
        unsigned char* blue = planes[1].data + y / 2 * planes[1].stride;
        unsigned char* red = planes[2].data + y / 2 * planes[2].stride;
        for (int x = 0; x < width; ++x, ++pixel) {
            *luma++ = 16 + ((66 * pixel->red + 129 * pixel->green + 25 * pixel->blue + 128) >> 8);
            // True only when column and row are both even, so the top left pixel of each block of
            // four gives its colour.
            if (((x | y) & 1) == 0) {
                *blue++ = 128 + ((-38 * pixel->red - 74 * pixel->green + 112 * pixel->blue + 128) >> 8);
                *red++ = 128 + ((112 * pixel->red - 94 * pixel->green - 18 * pixel->blue + 128) >> 8);
            }
        }
    }
}

} // namespace

FilmEncoder::FilmEncoder(int width, int height, int frameRate) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = frameRate;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = Quality;
    context.reset(th_encode_alloc(&info));
    if (!context) {
        throw std::runtime_error("the sides of a film must be multiples of 16");
    }

    // Set up after the throw above, because a constructor that throws runs no destructor to clear
    // the stream.
    ogg_stream_init(&stream, 1);
    th_comment comment{};
    for (ogg_packet packet; th_encode_flushheader(context.get(), &comment, &packet) > 0;) {
        Write(packet);
    }
}

void FilmEncoder::Add(const Art::Raster& frame, bool isLast) {
    const int width = frame.Width();
    const int height = frame.Height();
    const std::size_t area = frame.Pixels().size();
    // A full plane and two quarter planes, one after another: 16 by 16 pixels take 256 + 64 + 64 =
    // 384 bytes.
    std::vector<unsigned char> samples(area * 3 / 2);
    th_ycbcr_buffer planes{{width, height, width, samples.data()},
                           {width / 2, height / 2, width / 2, &samples[area]},
                           {width / 2, height / 2, width / 2, &samples[area * 5 / 4]}};
    Convert(frame, planes);
    th_encode_ycbcr_in(context.get(), planes);
    for (ogg_packet packet; th_encode_packetout(context.get(), isLast ? 1 : 0, &packet) > 0;) {
        Write(packet);
    }
}

void FilmEncoder::Write(ogg_packet& packet) {
    ogg_stream_packetin(&stream, &packet);
    // Flushing forces a page out after each packet, so nothing waits in the stream and no final
    // flush is needed.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }
}

} // namespace Bake
