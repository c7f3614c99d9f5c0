#pragma once

#include "content/touch/PointerExtensions.h"
#include "core/util/Prelude.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace Com::Pelvanto::Nyra::Dashboard {

/// The `View`s whose colliders lie under a finger, in the order of the hierarchy. None at all, as against an empty
/// list, when the interface takes the tap.
template <class View>
std::optional<std::vector<View*>> ViewsUnderTap(const Camera& camera, Vec2 screenPoint) {
    constexpr float FingerRadius = 0.4F;
    if (Revizidur::InputSystem::Pointer::PointerExtensions::IsPointerOverUIObject(screenPoint)) {
        return std::nullopt;
    }
    std::vector<View*> views;
    for (const Collider* hit : Physics::OverlapCircle(camera.ScreenToWorld(screenPoint), FingerRadius)) {
        if (View* view = hit->GetNode().Get<View>()) {
            views.push_back(view);
        }
    }
    return views;
}

} // namespace Com::Pelvanto::Nyra::Dashboard
