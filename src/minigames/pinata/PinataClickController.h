#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
class HangingBody;
} // namespace Platform
namespace Revizidur::AudioSystem {
class ISoundController2d;
}
namespace Revizidur::InputSystem::Pointer {
class IClickEvent;
}

namespace Com::Pelvanto::Pinata {

/// Takes the piñata one stage further with every tap on it or on its rope, until it breaks.
class PinataClickController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(std::function<void()> completion);
    void Play() { isStarted = true; }
    void Pause() { isStarted = false; }

private:
    void OnCreate() override;
    void OnClick(Vec2 screenPoint);
    void NextStep();
    Task<> Complete();
    void FadeOut();
    bool IsBroken() const { return step + 1 >= steps.size(); }

    Ref<HangingBody> body;
    /// From the whole piñata to what was inside, which has a FinalStepAnimation.
    std::vector<Ref<Node>> steps;
    std::vector<Ref<Node>> ropeParts;
    Ref<Camera> gameCamera;
    Service<Revizidur::InputSystem::Pointer::IClickEvent> clickEvent;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;

    size_t step = 0;
    bool isStarted = false;
    std::function<void()> onCompleted;
};

} // namespace Com::Pelvanto::Pinata
