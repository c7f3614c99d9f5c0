#pragma once

#include "platform/render/Recorder.h"

#include <utility>

namespace Platform {

/// A texture that cameras draw into. What they see is recorded at once, but painted only when the texture itself is
/// first shown, so a snapshot costs no graphics work in a frame that is not drawn. It has no pixels in memory.
class RenderTexture final : public Texture {
public:
    /// A picture that waits to be painted.
    struct Pending {
        std::vector<Pass> passes;
        std::vector<float> blurOffsets;
    };

    RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}

    /// Replaces the picture with what the cameras see now, one over the other. Each of `blurOffsets` then blurs it
    /// once, sampling that many texels away.
    void Capture(std::span<Camera* const> cameras, std::vector<float> blurOffsets = {}) {
        pending = Pending{Recorder::Snapshot(cameras, Size()), std::move(blurOffsets)};
        MarkEdited();
    }
    /// Replaces the picture with what those passes draw.
    void Paint(std::vector<Pass> passes) {
        pending = Pending{std::move(passes), {}};
        MarkEdited();
    }

    /// Whether it is still to be painted: the device paints it in the first frame that draws it, or asks for it, and
    /// that leaves out none of its pictures.
    bool IsPending() const { return pending.has_value(); }
    std::optional<Pending> TakePending() { return std::exchange(pending, std::nullopt); }
    /// For the device, when what it painted was not yet all there: it is painted again in a later frame.
    void PaintAgain(Pending again) {
        if (!pending) {
            pending = std::move(again);
        }
    }

private:
    std::optional<Pending> pending;
};

} // namespace Platform
