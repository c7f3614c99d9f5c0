#include "home/map/MapUIController.h"

#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Map {

NYRA_COMPONENT(MapUIController)

void MapUIController::Describe(Fields& fields) {
    BaseUIController::Describe(fields);
    fields.Required("mapCamera", mapCamera);
    fields.Required("mapArea", mapArea);
}

Task<> MapUIController::OnOpening(Args args) {
    ShowWorld(true);
    return BaseUIController::OnOpening(std::move(args));
}

Task<> MapUIController::AnimateIn(bool left, int oldIndex) {
    return WhenAll(BaseUIController::AnimateIn(left, oldIndex),
                   SlideIn(*mapArea, ViewWidth(*mapCamera), left, oldIndex));
}

Task<> MapUIController::AnimateOut(bool left, int newIndex) {
    return WhenAll(BaseUIController::AnimateOut(left, newIndex),
                   SlideOut(*mapArea, ViewWidth(*mapCamera), left, newIndex));
}

void MapUIController::ShowWorld(bool show) const {
    mapCamera->SetActive(show);
    mapArea->SetActive(show);
}

} // namespace Com::Pelvanto::Nyra::Map
