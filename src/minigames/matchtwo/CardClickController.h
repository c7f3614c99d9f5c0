#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Container.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}
namespace Revizidur::InputSystem::Pointer {
class IClickEvent;
}

namespace Com::Pelvanto::MatchTwo {

/// Passes each tap to the card under it, while the game is being played.
class CardClickController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }

private:
    void OnCreate() override;
    void OnClick(Vec2 screenPoint) const;

    Ref<Camera> gameCamera;
    Service<Revizidur::InputSystem::Pointer::IClickEvent> clickEvent;
    bool isPlaying = false;
};

} // namespace Com::Pelvanto::MatchTwo
