/*
 * Turns one screen tap into a single published event that holds a world point and the hidden
 * objects near it. Begin subscribes to the click service that Inject filled, each tap runs through
 * Click, and the result leaves through the onClick subject. Click reads the cameras listed in the
 * scene and needs at least one of them.
 */
#include "gameplay/level/ClickManager.h"

#include "content/touch/IClickEvent.h"
#include "content/touch/PointerExtensions.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/async/FrameLoop.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "ui/layout/Visibility.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace Revizidur::InputSystem::Pointer;

namespace {

constexpr float TapRadius = 0.4F;

} // namespace

NYRA_COMPONENT(ClickManager)

void ClickManager::Describe(Fields& fields) {
    fields.Required("cameras", cameras);
}

void ClickManager::Inject(Container& services) {
    services.Fill(clickEvent);
}

void ClickManager::Begin() {
    clickEvent->OnClick().Subscribe(*this, [this](const PointerData& tap) { Click(tap.position); });
}

void ClickManager::Click(Vec2 screenPoint) {
    // A popup that has stopped time covers nothing while it, or one above it, is still coming in.
    if (FrameLoop::Get().TimeScale() == 0 || PointerExtensions::IsPointerOverUIObject(screenPoint)) {
        return;
    }
    // The first camera supplies the point when no camera's bounds contain the tap, so listeners
    // still get a position, with an empty list.
    Vec2 point = cameras.at(0)->ScreenToWorld(screenPoint);
    HiddenObjectViews views;
    for (const Ref<Camera>& camera : cameras) {
        const Vec2 seen = camera->ScreenToWorld(screenPoint);
        if (!CameraExtensions::OrthographicBounds(*camera).Contains(seen)) {
            continue;
        }
        // With overlapping cameras the last match sets the point, while views gathers hits from
        // each of them. A view with two colliders in reach is listed twice.
        point = seen;
        for (const Collider* hit : Physics::OverlapCircle(point, TapRadius)) {
            if (auto* view = hit->GetNode().Get<HiddenObjectView>()) {
                views.emplace_back(view);
            }
        }
    }
    onClick.Publish(point, views);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
