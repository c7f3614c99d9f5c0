/*
 * Records the screen, or a set of cameras, into passes whose memory is used again from one frame
 * to the next. Walk collects the active drawables and cameras, FindDrawables sorts them, and Draw
 * filters them for one viewer and records them. The walk is kept until the world's revision
 * changes, while positions and sorting orders are read anew each time. The lists are shared
 * members, so FindDrawables has to come before any recording.
 */
#include "platform/render/Recorder.h"

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

constexpr float OverlayDepth = 100000;

void DrawOne(DrawList& list, Drawable& drawable) {
    const auto scope = list.Save();
    list.SetTransform(drawable.GetNode().WorldMatrix());
    drawable.Draw(list);
}

} // namespace

// Works on a recorder of its own, so the passes and the kept walk of others stay untouched. The
// explicit move is needed because a member isn't moved out by a plain return.
std::vector<Pass> Recorder::Snapshot(std::span<Camera* const> viewers, Vec2 targetSize) {
    Recorder recorder;
    recorder.passes.resize(viewers.size());
    recorder.FindDrawables(false);
    recorder.RecordCameras(viewers, targetSize);
    return std::move(recorder.passes);
}

std::span<const Pass> Recorder::RecordScreen() {
    FindDrawables(true);
    const Vec2 size = Screen::Get().Size();
    // One more than the cameras, for the overlays. The span returned below looks into `passes`, so
    // it holds only until they are next resized.
    passes.resize(cameras.size() + 1);
    RecordCameras(cameras, size);

    Pass& overlays = passes.back();
    // The slot may have held a camera's pass before: going from 2 cameras to 1, the overlays move
    // from slot 2 to slot 1, where an old background would remain.
    overlays.background.reset();
    overlays.list.Reset(glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -OverlayDepth, OverlayDepth),
                        Rect::FromCorners({}, size));
    Draw(overlays.list, nullptr);
    return passes;
}

void Recorder::Clear() {
    for (Pass& pass : passes) {
        pass.list.Clear();
    }
}

void Recorder::FindDrawables(bool withCameras) {
    // A walk without cameras is not remembered, since the next call that wants cameras would find
    // none in it.
    if (const TreeRevision now = World::Get().Revision(); !withCameras || walked != now) {
        Walk(withCameras);
        walked = withCameras ? std::optional(now) : std::nullopt;
    }
    drawables.clear();
    for (Drawable* drawable : walkedDrawables) {
        // The third value is the place in the walk. It settles ties, so an unstable sort still
        // gives a fixed order.
        drawables.push_back({drawable->SortingOrder(), -drawable->GetNode().Position().z, drawables.size(), drawable});
    }
    std::ranges::sort(drawables);
    // Kept in order as they are put in, since sorting them stably would take memory each frame.
    cameras.clear();
    for (Camera* camera : walkedCameras) {
        // Goes in after cameras of equal depth: with depths 0 and 1 there, another 0 lands between
        // them.
        cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, &Camera::Depth), camera);
    }
}

void Recorder::Walk(bool withCameras) {
    walkedDrawables.clear();
    walkedCameras.clear();
    // The tree is large and cold by the time it is drawn, so it is walked once for both.
    World::Get().ForEach<Component>([this, withCameras](Component& component) {
        if (auto* drawable = Cast<Drawable>(component)) {
            if (drawable->IsActiveAndEnabled()) {
                walkedDrawables.push_back(drawable);
            }
        } else if (auto* camera = withCameras ? Cast<Camera>(component) : nullptr;
                   camera != nullptr && camera->IsActiveAndEnabled()) {
            walkedCameras.push_back(camera);
        }
    });
}

// Needs `passes` to have at least as many entries as there are viewers.
void Recorder::RecordCameras(std::span<Camera* const> viewers, Vec2 targetSize) {
    for (std::size_t index = 0; index < viewers.size(); ++index) {
        const Camera& camera = *viewers[index];
        Pass& pass = passes[index];
        pass.background = camera.Background();
        pass.list.Reset(camera.ViewProjection(), camera.PixelRect(targetSize));
        if (camera.CullingMask() != LayerMask::Of()) {
            Draw(pass.list, &camera);
        }
    }
}

// A null viewer stands for the overlays: they are taken only then, and other drawables only when a
// camera is given and sees them.
void Recorder::Draw(DrawList& list, const Camera* viewer) {
    seen.clear();
    for (const Found& found : drawables) {
        if (found.drawable->IsOverlay() ? viewer == nullptr : viewer != nullptr && found.drawable->IsSeenBy(*viewer)) {
            seen.push_back(found.drawable);
        }
    }

    const MaskId mask = list.RecordMask([this, &list] {
        for (Drawable* shape : seen | std::views::filter(&Drawable::IsMask)) {
            DrawOne(list, *shape);
        }
    });
    // Mask shapes are skipped here, as they were already recorded into the mask.
    for (Drawable* drawable : seen) {
        const MaskInteraction interaction = drawable->GetMaskInteraction();
        list.SetMask(interaction == MaskInteraction::None ? Paint::NoMask : mask,
                     interaction == MaskInteraction::VisibleOutside);
        if (!drawable->IsMask()) {
            DrawOne(list, *drawable);
        }
    }
}

} // namespace Platform
