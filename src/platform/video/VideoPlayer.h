#pragma once

#include "platform/async/Subject.h"
#include "platform/render/Graphic.h"

namespace Platform {

class VideoClip;
class VideoDecoder;

/// Plays a film on a canvas, covering its node's rectangle and keeping the film's proportions. It keeps time by the
/// frames that run, drawn or not, and decodes only the pictures that are drawn. The film's sound is a clip of its own.
class VideoPlayer final : public Graphic {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    void Describe(Fields& fields) override;

    bool IsPlaying() const { return playing; }
    /// In seconds from the beginning.
    double Time() const { return time; }
    /// Published when the film has played to its end; not when it is stopped.
    const Subject<>& EndReached() const { return endReached; }

    /// From the beginning. A film that cannot be decoded is logged and does not play.
    void Play();
    /// The last picture stays.
    void Stop() { playing = false; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Emit(DrawList& list, Color shade) override;

    std::shared_ptr<VideoClip> clip;
    bool playOnStart = true;
    bool playing = false;
    double time = 0;
    Subject<> endReached;
    std::unique_ptr<VideoDecoder> decoder;
    TexturePtr picture;
};

} // namespace Platform
