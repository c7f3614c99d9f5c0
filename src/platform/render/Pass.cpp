/*
 * Records what cameras and overlays draw into one Pass each. The drawables are found and sorted
 * once, then filtered for each camera, and DrawAll records the mask shapes before the things they
 * mask. RecordScreen leaves out cameras that draw to a texture and puts the overlays in a last
 * pass of their own.
 */
#include "platform/render/Pass.h"

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

constexpr float OverlayDepth = 100000;

using Drawables = std::vector<Drawable*>;

/// Back to front.
Drawables FindDrawables() {
    Drawables all = World::Get().FindAll<Drawable>();
    std::erase_if(all, [](const Drawable* drawable) { return !drawable->IsActiveAndEnabled(); });
    // Sorts by order, then by falling z: depths 5 and 2 become -5 and -2, so the one at 5 is drawn
    // first. Being stable, it leaves ties as FindAll gave them.
    std::ranges::stable_sort(all, {}, [](const Drawable* drawable) {
        return std::pair(drawable->SortingOrder(), -drawable->GetNode().Position().z);
    });
    return all;
}

Drawables Select(const Drawables& all, auto accepts) {
    Drawables chosen;
    std::ranges::copy_if(all, std::back_inserter(chosen), [&](const Drawable* drawable) { return accepts(*drawable); });
    return chosen;
}

void DrawOne(DrawList& list, Drawable& drawable) {
    const auto scope = list.Save();
    list.SetTransform(drawable.GetNode().WorldMatrix());
    drawable.Draw(list);
}

// The mask comes first because SetMask needs its id. The mask is set anew for each drawable, since
// it lies outside DrawOne's scope and would carry over to the next.
void DrawAll(DrawList& list, const Drawables& drawables) {
    const MaskId mask = list.RecordMask([&] {
        for (Drawable* shape : Select(drawables, std::mem_fn(&Drawable::IsMask))) {
            DrawOne(list, *shape);
        }
    });
    for (Drawable* drawable : drawables) {
        const MaskInteraction interaction = drawable->GetMaskInteraction();
        list.SetMask(interaction == MaskInteraction::None ? Paint::NoMask : mask,
                     interaction == MaskInteraction::VisibleOutside);
        if (!drawable->IsMask()) {
            DrawOne(list, *drawable);
        }
    }
}

std::vector<Pass> RecordCameras(std::span<Camera* const> cameras, Vec2 targetSize, const Drawables& all) {
    std::vector<Pass> passes;
    for (const Camera* camera : cameras) {
        Pass& pass = passes.emplace_back(camera->Background(),
                                         DrawList(camera->ViewProjection(), camera->PixelRect(targetSize)));
        // A camera with an empty culling mask draws nothing but still gets its pass, with its
        // background.
        if (camera->CullingMask() != LayerMask::Of()) {
            DrawAll(pass.list,
                    Select(all, [&](const Drawable& each) { return !each.IsOverlay() && each.IsSeenBy(*camera); }));
        }
    }
    return passes;
}

} // namespace

std::vector<Pass> Pass::Record(std::span<Camera* const> cameras, Vec2 targetSize) {
    return RecordCameras(cameras, targetSize, FindDrawables());
}

std::vector<Pass> Pass::RecordScreen() {
    const Vec2 size = Screen::Get().Size();
    const Drawables all = FindDrawables();
    std::vector<Camera*> cameras = Camera::All();
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });
    std::vector<Pass> passes = RecordCameras(cameras, size, all);

    // One unit is one pixel, from the bottom left, with depths up to 100000 either way. The pass
    // has no background, so it asks for no clearing over the cameras' picture.
    const Mat4 pixels = glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -OverlayDepth, OverlayDepth);
    Pass& overlays = passes.emplace_back(std::nullopt, DrawList(pixels, Rect::FromCorners({}, size)));
    DrawAll(overlays.list, Select(all, std::mem_fn(&Drawable::IsOverlay)));
    return passes;
}

} // namespace Platform
