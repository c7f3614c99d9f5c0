/*
 * Finds the buildings under a tap and publishes the id of the first one to OnClick's subscribers.
 */
#include "home/map/MapClickController.h"

#include "content/touch/IClickEvent.h"
#include "home/WorldTap.h"
#include "home/map/MapBuildingView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Map {

using Revizidur::InputSystem::Pointer::PointerData;

NYRA_COMPONENT(MapClickController)

void MapClickController::Describe(Fields& fields) {
    fields.Required("cam", cam);
}

void MapClickController::Inject(Container& services) {
    services.Fill(clickEvent);
}

void MapClickController::OnStart() {
    clickEvent->OnClick().Subscribe(*this, [this](const PointerData& pointer) { OnTap(pointer.position); });
}

void MapClickController::OnTap(Vec2 screenPoint) {
    // The subscription is tied to the component and not to its node being active, so that is
    // tested at each tap.
    if (!GetNode().IsActive()) {
        return;
    }
    const auto buildings = Dashboard::ViewsUnderTap<MapBuildingView>(*cam, screenPoint);
    // The result can be missing or an empty list, and front() needs an element.
    if (buildings && !buildings->empty()) {
        onClick.Publish(buildings->front()->Id());
    }
}

} // namespace Com::Pelvanto::Nyra::Map
