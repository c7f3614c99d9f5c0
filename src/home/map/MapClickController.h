#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Revizidur::InputSystem::Pointer {
class IClickEvent;
}

namespace Com::Pelvanto::Nyra::Map {

/// Turns taps into buildings, while its node is active.
class MapClickController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// The id of the building.
    const Subject<int>& OnClick() const { return onClick; }

private:
    void OnStart() override;
    void OnTap(Vec2 screenPoint);

    Ref<Camera> cam;
    Subject<int> onClick;
    Service<Revizidur::InputSystem::Pointer::IClickEvent> clickEvent;
};

} // namespace Com::Pelvanto::Nyra::Map
