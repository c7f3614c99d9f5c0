#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Revizidur::InputSystem::Pointer {
class IClickEvent;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class HiddenObjectView;

using HiddenObjectViews = std::vector<Ref<HiddenObjectView>>;

/// Turns a tap on the picture into a point of the world and the objects around it.
class ClickManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Taps before this are not seen.
    void Begin();
    /// Also for a tap that touches no object, but not for one on the interface.
    const Subject<Vec2, HiddenObjectViews>& OnClick() const { return onClick; }

private:
    void Click(Vec2 screenPoint);

    std::vector<Ref<Camera>> cameras;
    Service<Revizidur::InputSystem::Pointer::IClickEvent> clickEvent;
    Subject<Vec2, HiddenObjectViews> onClick;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
