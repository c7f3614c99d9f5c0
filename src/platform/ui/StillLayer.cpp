/*
 * Records the node's subtree on each Draw and compares it with the recording before, handing out
 * one picture instead once the two agree. The call that first finds them equal still draws the
 * recording and paints the picture from it; later calls use the picture as soon as it is not
 * pending. At the end the two recordings trade places, ready for the next comparison.
 */
#include "platform/ui/StillLayer.h"

#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {

NYRA_COMPONENT(StillLayer)

void StillLayer::Draw(DrawList& list, DrawTree drawTree) {
    const auto record = [&](DrawList& into) {
        recording = true;
        drawTree(GetNode(), into);
        recording = false;
    };
    // A half-transparent group or a list that is not plain is drawn directly, and the picture then
    // counts as out of date.
    const auto* group = GetNode().GetEnabled<CanvasGroup>();
    if (!list.IsPlain() || (group != nullptr && group->Alpha() < 1)) {
        stillIsCurrent = false;
        record(list);
        return;
    }
    recorded.Reset(list.ViewProjection(), list.Viewport());
    record(recorded);

    std::uint64_t revisions = 0;
    for (const DrawList::Batch& batch : recorded.Batches()) {
        revisions += batch.paint.texture ? batch.paint.texture->Revision() : 0;
    }
    const bool sameRevisions = revisions == std::exchange(lastRevisions, revisions);
    const bool steady = sameRevisions && recorded.DrawsAs(lastRecorded);
    stillIsCurrent = stillIsCurrent && steady;
    if (stillIsCurrent && !still->IsPending()) {
        list.AddCover(still);
    } else {
        list.Append(recorded);
        if (steady && !stillIsCurrent && !recorded.Batches().empty()) {
            const glm::ivec2 size(glm::round(list.Viewport().Size()));
            if (!still || glm::ivec2(still->Size()) != size) {
                still = std::make_shared<RenderTexture>(size.x, size.y);
            }
            std::vector<Pass> passes(1);
            // Copied, not moved, since the recording is still needed as lastRecorded.
            passes.front().list = recorded;
            still->Paint(std::move(passes));
            stillIsCurrent = true;
        }
        if (stillIsCurrent) {
            list.Prepare(still);
        }
    }
    std::swap(recorded, lastRecorded);
}

void StillLayer::OnDisable() {
    still.reset();
    stillIsCurrent = false;
    recorded.Clear();
    lastRecorded.Clear();
}

} // namespace Platform
