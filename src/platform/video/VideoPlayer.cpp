/*
 * Keeps the film's clock in OnUpdate and turns it into a picture in Emit, so frames that fall
 * between two draws are not converted. Play rewinds and, the first time, opens the decoder; the
 * decoder and the texture are then kept for later plays.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/assets/AssetFields.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Log.h"
#include "platform/scene/Fields.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoDecoder.h"

namespace Platform {
namespace {

/// A longer frame is a suspension, through which the film waits.
constexpr float LongestStep = 0.5F;

} // namespace

NYRA_COMPONENT(VideoPlayer)

VideoPlayer::VideoPlayer() : Graphic(false) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Required("clip", clip);
    fields.Optional("playOnStart", playOnStart);
}

void VideoPlayer::Play() {
    time = 0;
    if (clip && !decoder) {
        // If opening throws, the decoder stays null, so the film does not play and the next Play()
        // tries again.
        Log::Guarded([this] { decoder = std::make_unique<VideoDecoder>(*clip); });
    }
    playing = decoder != nullptr;
}

void VideoPlayer::OnStart() {
    if (playOnStart) {
        Play();
    }
}

void VideoPlayer::OnUpdate() {
    if (!playing) {
        return;
    }
    time += std::min(FrameLoop::Get().DeltaTime(Clock::Unscaled), LongestStep);
    if (time >= clip->Length()) {
        time = clip->Length();
        // The state is settled before publishing, so a subscriber that calls Play() is not
        // overruled.
        playing = false;
        endReached.Publish();
    }
}

void VideoPlayer::Emit(DrawList& list, Color shade) {
    if (!decoder) {
        return;
    }
    if (!picture) {
        picture = std::make_shared<Texture>(Bitmap(clip->Width(), clip->Height()), TextureOptions{.mipmaps = false});
    }
    // At the very end the product equals the frame count: 100 frames at 25 a second give 100 at 4
    // seconds, held to 99.
    const int frame = std::min(FloorToInt(time * clip->FrameRate()), static_cast<int>(clip->Frames().size()) - 1);
    if (frame != decoder->Frame()) {
        decoder->Decode(frame, picture->Edit());
    }

    const Rect& rect = GetNode().LocalRect();
    // The larger scale covers the rectangle. A 1920 by 1080 film in a 1000 by 1000 node becomes
    // about 1778 by 1000, and the clip cuts its sides.
    const Vec2 scales = rect.Size() / picture->Size();
    list.ClipTo(rect);
    list.AddSprite(*Sprite::FromTexture(picture),
                   Rect::FromCenter(rect.Center(), picture->Size() * std::max(scales.x, scales.y)), shade);
}

} // namespace Platform
