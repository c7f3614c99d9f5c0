/*
 * Turns taps into the stages of a breaking piñata. A tap that hits a collider moves step on by one
 * and shows that stage; before the last one, the body also gets a random push. The last stage
 * starts Complete, which freezes the body, lets the rope fade, plays the final animation and then
 * calls the completion. Taps arrive once Initialize has subscribed, and count only between Play
 * and Pause.
 */
#include "minigames/pinata/PinataClickController.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "content/touch/IClickEvent.h"
#include "minigames/pinata/FinalStepAnimation.h"
#include "platform/async/Wait.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HangingBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Pinata {

using namespace Nyra::SoundSystem;

namespace {

constexpr float WeakestHit = 6000;
constexpr float HardestHit = 8000;
constexpr float HitVolume = 0.5F;
constexpr float FadeOutDelay = 0.1F;
constexpr float FadeOutTime = 0.4F;
constexpr float PauseBeforeWin = 0.3F;

} // namespace

NYRA_COMPONENT(PinataClickController)

void PinataClickController::Describe(Fields& fields) {
    fields.Required("body", body);
    fields.Required("steps", steps);
    fields.Required("ropeParts", ropeParts);
    fields.Required("gameCamera", gameCamera);
}

void PinataClickController::Inject(Container& services) {
    services.Fill(clickEvent, soundController);
}

void PinataClickController::Initialize(std::function<void()> completion) {
    onCompleted = std::move(completion);
    clickEvent->OnClick().Subscribe(*this, [this](const auto& pointer) { OnClick(pointer.position); });
}

void PinataClickController::OnCreate() {
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]->SetActive(i == step);
    }
}

void PinataClickController::OnClick(Vec2 screenPoint) {
    // Once it is broken, a further tap would push step past the end of steps. The circle of radius
    // 0 tests just the tapped point.
    if (isStarted && !IsBroken() && !Physics::OverlapCircle(gameCamera->ScreenToWorld(screenPoint), 0).empty()) {
        NextStep();
    }
}

void PinataClickController::NextStep() {
    steps[++step]->SetActive(true);
    // With three stages, the first tap makes step 1, and 2 >= 3 is false; the second makes it 2,
    // which breaks the piñata.
    if (IsBroken()) {
        Complete().Forget();
        soundController->PlaySound(Sounds::PanelMove);
        return;
    }
    steps[step - 1]->SetActive(false);
    Random& random = Random::Get();
    const float torque = random.Range(WeakestHit, HardestHit);
    body->AddTorque(random.Range(0, 2) == 0 ? torque : -torque);
    soundController->PlaySound({Sounds::PinataHit, false, HitVolume});
}

Task<> PinataClickController::Complete() {
    body->Freeze();
    // NextStep returns before it hides the stage before the last, so FadeOut does that after this
    // delay, along with the rope.
    After(*this, FadeOutDelay, Clock::Scaled, [this] { FadeOut(); });
    co_await steps[step]->Require<FinalStepAnimation>().Animate();
    co_await Delay(PauseBeforeWin);
    onCompleted();
}

void PinataClickController::FadeOut() {
    for (const Ref<Node>& part : ropeParts) {
        Tweens::Fade(*Ref(part->GetInChildren<SpriteRenderer>()), 0, FadeOutTime);
    }
    steps[step - 1]->SetActive(false);
}

} // namespace Com::Pelvanto::Pinata
