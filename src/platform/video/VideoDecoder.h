#pragma once

#include "platform/render/Bitmap.h"

#include <theora/theoradec.h>

#include <memory>

namespace Platform {

class VideoClip;

/// Turns the frames of a clip, which must outlive it, into pictures.
class VideoDecoder {
public:
    /// Throws when the clip's headers are not Theora's, or when the film library is not installed.
    explicit VideoDecoder(const VideoClip& clip);

    const th_info& Info() const { return info; }
    /// The frame that was decoded last; -1 before the first.
    int Frame() const { return frame; }

    /// Decodes any frame, going by way of the key frame before it where that is shorter. `picture` has the clip's size.
    void Decode(int wanted, Bitmap& picture);

private:
    void Convert(Bitmap& picture) const;

    struct Free {
        void operator()(th_dec_ctx* context) const;
    };

    const VideoClip& clip;
    th_info info{};
    std::unique_ptr<th_dec_ctx, Free> context;
    int frame = -1;
};

} // namespace Platform
