/*
 * Moves the map camera in two stages: drag and zoom handlers change the targets, and OnUpdate
 * eases the camera towards them within the bounds. Initialize must come first, since the zoom
 * limit and the position limit both read the bounds.
 */
#include "home/map/MapCameraManager.h"

#include "content/touch/PointerExtensions.h"
#include "platform/async/FrameLoop.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "ui/layout/Visibility.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Map {

using namespace Revizidur::InputSystem::Pointer;

namespace {

constexpr float MoveThreshold = 0.1F;
constexpr float ZoomSpeed = 0.2F;
constexpr float ZoomLerpSpeed = 15;
constexpr float PositionLerpSpeed = 14;

} // namespace

NYRA_COMPONENT(MapCameraManager)

void MapCameraManager::Describe(Fields& fields) {
    fields.Required("cam", cam);
}

void MapCameraManager::Inject(Container& services) {
    services.Fill(dragEvent, zoomEvent, popupController);
}

void MapCameraManager::Initialize(const Rect& limits) {
    bounds = limits;
    startPos = GetNode().Position();
    // Needs the bounds and startPos set above.
    ResetCamera();
    dragEvent->OnDrag().Subscribe(*this, [this](const PointerData& pointer) { OnDrag(pointer); });
    zoomEvent->OnZoom().Subscribe(*this, [this](const ZoomData& zoom) { OnZoom(zoom.value); });
}

void MapCameraManager::ResetCamera() {
    targetOrthographicSize = MaxZoom();
    targetPosition = startPos;
    cam->SetOrthographicSize(targetOrthographicSize);
    GetNode().SetPosition(KeptInBounds(startPos));
}

void MapCameraManager::OnUpdate() {
    if (!bounds) {
        return;
    }
    const float seconds = FrameLoop::Get().DeltaTime();
    // At 60 frames a second the factor is 15 / 60 = 0.25, a quarter of the remaining way per
    // frame.
    const float size = Lerp(cam->OrthographicSize(), targetOrthographicSize, ZoomLerpSpeed * seconds);
    // The limit depends on the window's shape, so it is applied again here and not just when the
    // target is set.
    cam->SetOrthographicSize(std::min(size, MaxZoom()));
    GetNode().SetPosition(KeptInBounds(Lerp(Vec2(GetNode().Position()), targetPosition, PositionLerpSpeed * seconds)));
}

void MapCameraManager::OnZoom(float amount) {
    // Over a popup, the wheel is meant for its list.
    if (IsActiveAndEnabled() && !popupController->HasPopup()) {
        // A size of 5 and an amount of 2 give 5 - 0.4 = 4.6. If the bounds allow less than
        // MinZoom, the target is MinZoom and OnUpdate caps the size.
        targetOrthographicSize = std::max(MinZoom, std::min(cam->OrthographicSize() - amount * ZoomSpeed, MaxZoom()));
    }
}

void MapCameraManager::OnDrag(const PointerData& pointer) {
    // Comes before the early return, so a drag that begins over the UI can't go on with the
    // previous drag's point.
    if (pointer.state == PointerState::Begin) {
        grabbed.reset();
    }
    if (!IsActiveAndEnabled() || PointerExtensions::IsPointerOverUIObject(pointer.position)) {
        return;
    }
    const Vec2 point = cam->ScreenToWorld(pointer.position);
    if (pointer.state == PointerState::Begin || pointer.state == PointerState::Refresh) {
        grabbed = point;
    } else if (grabbed && glm::distance(point, *grabbed) > MoveThreshold) {
        // With the camera at x = 4, the held point at 2 and the finger over 3, the target is 3,
        // which brings the held point back under the finger.
        targetPosition = Vec2(GetNode().Position()) - (point - *grabbed);
    }
}

float MapCameraManager::MaxZoom() const {
    return CameraExtensions::LargestSizeWithin(*cam, *bounds);
}

Vec2 MapCameraManager::KeptInBounds(Vec2 position) const {
    return CameraExtensions::KeptWithin(*cam, *bounds, position);
}

} // namespace Com::Pelvanto::Nyra::Map
