/*
 * Feeds a clip's compressed packets to libtheoradec, whose functions are looked up at run time,
 * and converts the decoded planes to RGB. The constructor hands over the headers and obtains a
 * context; Decode then brings that context to the wanted frame, and Convert copies the visible
 * part into the bitmap. Theora frames build on the ones before them, so the member `frame` has to
 * match what the context last took in.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/app/SharedLibrary.h"
#include "platform/video/VideoClip.h"

namespace Platform {
namespace {

/// The film decoder, which only a film needs, and which brings a drawing library and its dozen with it.
struct Theora {
    Theora() : library("libtheoradec.so.1", "film library") {
        library.Find("th_info_init", infoInit);
        library.Find("th_comment_clear", commentClear);
        library.Find("th_setup_free", setupFree);
        library.Find("th_decode_headerin", headerIn);
        library.Find("th_decode_alloc", decodeAlloc);
        library.Find("th_decode_free", decodeFree);
        library.Find("th_decode_packetin", packetIn);
        library.Find("th_decode_ycbcr_out", ycbcrOut);
        library.Find("th_packet_iskeyframe", isKeyFrame);
    }

    SharedLibrary library;
    decltype(&th_info_init) infoInit;
    decltype(&th_comment_clear) commentClear;
    decltype(&th_setup_free) setupFree;
    decltype(&th_decode_headerin) headerIn;
    decltype(&th_decode_alloc) decodeAlloc;
    decltype(&th_decode_free) decodeFree;
    decltype(&th_decode_packetin) packetIn;
    decltype(&th_decode_ycbcr_out) ycbcrOut;
    decltype(&th_packet_iskeyframe) isKeyFrame;
};

/// Loaded once for the process, on whichever thread first reads a film.
const Theora& Films() {
    static const Theora theora;
    return theora;
}

// The packet points into `bytes` without copying, so the string must outlive it. A granulepos of
// -1 means that no position is given.
ogg_packet AsPacket(const std::string& bytes, bool first = false) {
    // The decoder only reads it.
    return {.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())),
            .bytes = std::ssize(bytes),
            .b_o_s = first ? 1 : 0,
            .granulepos = -1};
}

bool IsKeyFrame(const std::string& bytes) {
    ogg_packet packet = AsPacket(bytes);
    return Films().isKeyFrame(&packet) == 1;
}

/// BT.601 with video levels, in 256ths.
Pixel ToPixel(int y, int cb, int cr) {
    // Adding 128 rounds to nearest before the shift by 8. White at y = 235 with neutral chroma of
    // 128 gives 298 * 219 + 128 = 65390, which shifts down to 255. Sums outside the range, as from
    // y = 0, are clamped.
    const int luma = 298 * (y - 16) + 128;
    const auto channel = [luma](int chroma) {
        return static_cast<std::uint8_t>(std::clamp((luma + chroma) >> 8, 0, 255));
    };
    return {channel(409 * (cr - 128)), channel(-100 * (cb - 128) - 208 * (cr - 128)), channel(516 * (cb - 128)), 255};
}

} // namespace

void VideoDecoder::Free::operator()(th_dec_ctx* context) const {
    Films().decodeFree(context);
}

VideoDecoder::VideoDecoder(const VideoClip& clip) : clip(clip) {
    const Theora& theora = Films();
    th_comment comment{};
    th_setup_info* setup = nullptr;
    theora.infoInit(&info);
    for (const std::string& header : clip.Headers()) {
        // Theora accepts its first header only when the packet is flagged as the beginning of the
        // stream, so that one is told apart by its address.
        ogg_packet packet = AsPacket(header, &header == &clip.Headers().front());
        theora.headerIn(&info, &comment, &setup, &packet);
    }
    context.reset(theora.decodeAlloc(&info, setup));
    // Setup and comments serve only to open the decoder, and are freed before the check so that
    // the throw leaks neither.
    theora.setupFree(setup);
    theora.commentClear(&comment);
    if (!context) {
        throw std::runtime_error("The film is not in Theora");
    }
}

// Walks back to the nearest packet from which decoding can start: a key frame, the one after the
// last decoded, or frame 0. With frame 10 decoded and 50 wanted, a key frame at 40 means decoding
// 40 to 50; without one in between it is 11 to 50. Asking for the same frame again repeats the run
// from its key frame.
void VideoDecoder::Decode(int wanted, Bitmap& picture) {
    int next = wanted;
    while (next > 0 && next != frame + 1 && !IsKeyFrame(clip.Frames().at(next))) {
        --next;
    }
    for (; next <= wanted; ++next) {
        const ogg_packet packet = AsPacket(clip.Frames().at(next));
        Films().packetIn(context.get(), &packet, nullptr);
    }
    frame = wanted;
    Convert(picture);
}

void VideoDecoder::Convert(Bitmap& picture) const {
    th_ycbcr_buffer planes;
    Films().ycbcrOut(context.get(), planes);
    // Chroma planes may be halved in one direction or both; with a shift of 1, luma row 5 reads
    // chroma row 2.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    for (int row = 0; row < picture.Height(); ++row) {
        const std::ptrdiff_t y = row + info.pic_y;
        const unsigned char* luma = planes[0].data + y * planes[0].stride;
        const unsigned char* blue = planes[1].data + (y >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> shiftY) * planes[2].stride;
        Pixel* out = &picture.At(0, row);
        for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x) {
            *out++ = ToPixel(luma[x], blue[x >> shiftX], red[x >> shiftX]);
        }
    }
}

} // namespace Platform
