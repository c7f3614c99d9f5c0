#pragma once

#include "content/touch/IDragEvent.h"
#include "content/touch/IZoomEvent.h"
#include "core/util/Prelude.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}
namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Map {

/// Pans and zooms the map. Gestures set a target, which the camera eases towards without ever seeing past its bounds.
class MapCameraManager final : public Component {
public:
    static constexpr float MinZoom = 1.5F;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Zooms all the way out, and starts to listen.
    void Initialize(const Rect& limits);
    void ResetCamera();

private:
    using PointerData = Revizidur::InputSystem::Pointer::PointerData;

    void OnUpdate() override;
    void OnZoom(float amount);
    void OnDrag(const PointerData& pointer);
    /// The largest half height that the bounds allow at the window's present shape.
    float MaxZoom() const;
    Vec2 KeptInBounds(Vec2 position) const;

    Ref<Camera> cam;
    std::optional<Rect> bounds;
    /// The point of the map that the finger holds.
    std::optional<Vec2> grabbed;
    Vec2 startPos{0};
    Vec2 targetPosition{0};
    float targetOrthographicSize = 0;
    Service<Revizidur::InputSystem::Pointer::IDragEvent> dragEvent;
    Service<Revizidur::InputSystem::Pointer::IZoomEvent> zoomEvent;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::Map
