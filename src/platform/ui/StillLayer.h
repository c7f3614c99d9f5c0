#pragma once

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace Platform {

class Node;
class RenderTexture;

/// Draws its node and all below it from one picture of them, painted again whenever what they draw changes: a backdrop
/// of many layers then costs a frame one quad. What they draw has to stay the same for a frame before it is painted,
/// so that what moves or fades is drawn as it goes. The picture is the size of the screen, and goes once the node is
/// switched off.
class StillLayer final : public Component {
public:
    using DrawTree = void (*)(Node&, DrawList&);

    /// Adds what the node and all below it draw, as `drawTree` records them, from the picture where it can.
    void Draw(DrawList& list, DrawTree drawTree);
    /// While it records what is below it, the walk that it makes draws them as they are.
    bool IsRecording() const { return recording; }

protected:
    void OnDisable() override;

private:
    DrawList recorded{Mat4(1), {}};
    DrawList lastRecorded{Mat4(1), {}};
    /// Of the textures that the last recording drew: one edited in place draws otherwise though the lists are equal.
    std::uint64_t lastRevisions = 0;
    std::shared_ptr<RenderTexture> still;
    /// The picture is painted, or is to be, from what was recorded last.
    bool stillIsCurrent = false;
    bool recording = false;
};

} // namespace Platform
