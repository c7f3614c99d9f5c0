/*
 * Cuts an Ogg file held in memory into packets, then parts the three Theora headers from the
 * frames behind them. The constructor has to fill both lists before it builds a short-lived
 * decoder on the half-made clip, because that decoder reads Headers() to yield the size and frame
 * rate.
 */
#include "platform/video/VideoClip.h"

#include "platform/async/Finally.h"
#include "platform/video/VideoDecoder.h"

#include <ogg/ogg.h>

namespace Platform {
namespace {

constexpr std::size_t HeaderCount = 3;
constexpr std::size_t ChunkSize = 1 << 16;

/// The packets of the file's first stream.
std::vector<std::string> ReadPackets(std::string_view file) {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    ogg_sync_init(&sync);
    const Finally clear([&] {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    });
    std::vector<std::string> packets;
    // A little at a time, because the library keeps a copy of all that it is given.
    for (; !file.empty(); file.remove_prefix(std::min(file.size(), ChunkSize))) {
        const std::size_t count = file.copy(ogg_sync_buffer(&sync, ChunkSize), ChunkSize);
        ogg_sync_wrote(&sync, static_cast<long>(count));
        for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
            // The check fails until the stream is set up, so the first page's serial number
            // decides which stream is read; pages of another are refused.
            if (ogg_stream_check(&stream) != 0) {
                ogg_stream_init(&stream, ogg_page_serialno(&page));
            }
            ogg_stream_pagein(&stream, &page);
            for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
                // The packet's bytes belong to the library's buffers, so they are copied out here.
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        }
    }
    return packets;
}

} // namespace

VideoClip::VideoClip(std::string_view file) : frames(ReadPackets(file)) {
    if (frames.size() <= HeaderCount) {
        throw std::runtime_error("The film has no frames");
    }
    headers.assign(frames.begin(), frames.begin() + HeaderCount);
    frames.erase(frames.begin(), frames.begin() + HeaderCount);

    const VideoDecoder decoder(*this);
    width = static_cast<int>(decoder.Info().pic_width);
    height = static_cast<int>(decoder.Info().pic_height);
    // Dividing as double keeps 30000/1001 at about 29.97 instead of 29.
    frameRate = static_cast<double>(decoder.Info().fps_numerator) / decoder.Info().fps_denominator;
}

} // namespace Platform
