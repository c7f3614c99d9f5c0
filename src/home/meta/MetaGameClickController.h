#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Revizidur::InputSystem::Pointer {
class IClickEvent;
}

namespace Com::Pelvanto::Nyra::MetaGame {

class MetaGameTargetObjectView;

/// Turns taps into objects of the mansion, while its node is active.
class MetaGameClickController final : public Component {
public:
    using Handler = std::function<void(MetaGameTargetObjectView*)>;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// `handler` is given the foremost unrepaired object under each tap, or null.
    void Initialize(Handler handler);

private:
    void OnTap(Vec2 screenPoint) const;

    Ref<Camera> gameCamera;
    Handler onClick;
    Service<Revizidur::InputSystem::Pointer::IClickEvent> clickEvent;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
