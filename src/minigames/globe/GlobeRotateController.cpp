/*
 * Turns drags into a spin about the globe's vertical axis and a tap on the hidden spot into the
 * win. Drags add to the spin, which OnUpdate applies and slows each frame. At the end of a drag
 * the resting angle is foretold, and if the spot will face the camera, further drags are ignored
 * while taps still count. Initialize must come first: it places the spot on the sphere and
 * subscribes to both kinds of input.
 */
#include "minigames/globe/GlobeRotateController.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "content/touch/IClickEvent.h"
#include "content/touch/IDragEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/SphereRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Globe {

using namespace Revizidur::InputSystem::Pointer;

namespace {

constexpr float TouchDepth = 10;
constexpr float SqueakVolume = 0.5F;
/// The spot is at the front when a ball of this radius, rolled so far straight out from the camera, touches it.
constexpr float ProbeRadius = 1;
constexpr float ProbeLength = 3.5F;
constexpr float TurnTime = 1;
constexpr float ShakeTime = 0.5F;
constexpr float ShakeStrength = 0.1F;

/// How far along the ray it enters the ball; infinite when it misses.
float DistanceToBall(const Ray& ray, Vec3 center, float radius) {
    const float along = glm::dot(center - ray.origin, ray.direction);
    const float aside = glm::distance(center, ray.origin + ray.direction * along);
    // Steps back from the point nearest the centre by half the chord. A ball of radius 5, 10 ahead
    // and 3 aside, is entered at 10 - 4 = 6. The ray's direction must have length 1.
    return aside <= radius ? along - std::sqrt(radius * radius - aside * aside) : HUGE_VALF;
}

} // namespace

NYRA_COMPONENT(GlobeRotateController)

void GlobeRotateController::Describe(Fields& fields) {
    fields.Required("gameCamera", gameCamera);
    fields.Required("globe", globe);
    fields.Required("body", body);
    fields.Required("sphere", sphere);
    fields.Required("target", target);
    fields.Required("targetOnMap", targetOnMap);
    fields.Optional("targetRadius", targetRadius);
    fields.Optional("speed", speed);
    fields.Optional("damping", damping);
}

void GlobeRotateController::Inject(Container& services) {
    services.Fill(dragEvent, clickEvent, soundController);
}

void GlobeRotateController::Initialize(std::function<void()> gameOver) {
    onGameOver = std::move(gameOver);
    target->SetLocalPosition(sphere->PointAt(targetOnMap));
    dragEvent->OnDrag().Subscribe(*this, [this](const PointerData& pointer) { OnDrag(pointer); });
    clickEvent->OnClick().Subscribe(*this, [this](const PointerData& pointer) { OnClick(pointer.position); });
}

void GlobeRotateController::OnUpdate() {
    const float elapsed = FrameLoop::Get().DeltaTime();
    body->SetLocalAngles(body->LocalAngles() + Vec3(0, spin * elapsed, 0));
    // The exponential makes the slowing depend on time passed, not on the number of frames.
    spin *= std::exp(-damping * elapsed);
}

void GlobeRotateController::OnDrag(const PointerData& pointer) {
    if (isCorrectRotated) {
        return;
    }
    onRotated.Publish();
    if (!isPlaying) {
        return;
    }
    const Vec3 position = gameCamera->ScreenToWorld(pointer.position, TouchDepth);
    if (pointer.state == PointerState::Begin) {
        soundController->PlaySound({Nyra::SoundSystem::Sounds::Squeak, false, SqueakVolume});
    } else if (pointer.state == PointerState::Hold) {
        spin += speed * (prevPos.x - position.x);
    } else if (pointer.state == PointerState::End) {
        OnDragEnd();
    }
    // Kept from Begin on, so the first Hold measures from where the finger came down.
    prevPos = position;
}

void GlobeRotateController::OnDragEnd() {
    // Judged where the spin will run out: a spot that ended up behind, with no more drags to be had, could not be
    // tapped.
    const Vec3 angles = body->LocalAngles();
    // A spin dying down at this rate still covers about spin / damping degrees: 90 at a damping of
    // 3 leaves 30. The body is turned there only to read the spot's position, then put back.
    body->SetLocalAngles(angles + Vec3(0, spin / damping, 0));
    const Ray probe{gameCamera->GetNode().Position(), {0, 0, 1}};
    // Widening the spot by the probe's radius lets a plain ray stand in for the rolling ball. A
    // miss is infinite and fails the test.
    isCorrectRotated = DistanceToBall(probe, target->Position(), ProbeRadius + targetRadius) <= ProbeLength;
    body->SetLocalAngles(angles);
    if (isCorrectRotated) {
        onCorrectRotated.Publish();
    }
}

void GlobeRotateController::OnClick(Vec2 screenPoint) {
    if (!isPlaying) {
        return;
    }
    if (!HitsTarget(screenPoint)) {
        // Finishes a shake under way, so that the next does not start from a distorted scale.
        Tweens::Complete(*globe);
        Tweens::ShakeScale(*globe, ShakeTime, {.strength = ShakeStrength});
        return;
    }
    TurnToTarget();
    if (const std::function<void()> gameOver = onGameOver) {
        gameOver();
    }
}

bool GlobeRotateController::HitsTarget(Vec2 screenPoint) const {
    const Ray ray = gameCamera->ScreenToRay(screenPoint);
    // The spot must be met before the globe, so one on the far side cannot be tapped through it.
    // If both are missed, infinity is not less than infinity.
    return DistanceToBall(ray, target->Position(), targetRadius) <
           DistanceToBall(ray, body->Position(), sphere->Radius());
}

void GlobeRotateController::TurnToTarget() {
    const float facing = (targetOnMap.x - 0.5F) * 360;
    const Vec3 angles = body->LocalAngles();
    // Any spin left would go on turning the body against the tween.
    spin = 0;
    // The remainder picks the shorter way round: from 350 to a facing of 90 it turns by 100, not
    // by -260.
    Tweens::Rotate(*body, angles + Vec3(0, std::remainder(facing - angles.y, 360.0F), 0), TurnTime);
}

} // namespace Com::Pelvanto::Globe
