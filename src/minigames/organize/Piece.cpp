/*
 * Makes a piece that can be picked up, thrown and stacked. While it is held, OnLateUpdate
 * estimates its speed from the way it has moved; after release that velocity lets it glide on
 * until it is slow enough to stop. Sorting order decides what lies on top: At reads it to find the
 * piece under a point, and SetOrder renews it when a piece starts or is let go.
 */
#include "minigames/organize/Piece.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Organize {

namespace {

constexpr Vec2 Scatter{2.5F, 2};
// Lifts a held piece over the heap, as long as the resting orders stay below this.
constexpr int HeldOrder = 1000;
constexpr float TweenTime = 0.5F;
/// How quickly, a second, the estimate of its speed follows the finger.
constexpr float SpeedSmoothing = 10;
constexpr float RestingSpeed = 1;
/// The share of its speed that is left after a second.
constexpr float DecelerationRate = 0.0005F;

} // namespace

NYRA_COMPONENT(Piece)

void Piece::Describe(Fields& fields) {
    fields.Optional("randomPosition", randomPosition);
}

void Piece::Inject(Container& services) {
    services.Fill(soundController);
}

Piece* Piece::At(Vec2 point) {
    Piece* topmost = nullptr;
    for (const Collider* hit : Physics::OverlapCircle(point, 0)) {
        auto* piece = hit->GetNode().Get<Piece>();
        // Colliders without a Piece are passed over. If no piece is hit the result stays null,
        // which callers read as a free spot.
        if (piece && (!topmost || piece->Order() > topmost->Order())) {
            topmost = piece;
        }
    }
    return topmost;
}

void Piece::SetDragging(bool dragging) {
    isDragging = dragging;
    if (dragging) {
        GetNode().Require<SpriteRenderer>().SetSortingOrder(HeldOrder);
    } else {
        SetOrder();
        soundController->PlaySound(Nyra::SoundSystem::Sounds::Swish);
    }
}

void Piece::FadeOut() const {
    Tweens::Fade(GetNode().Require<SpriteRenderer>(), 0, TweenTime);
}

void Piece::OnStart() {
    if (randomPosition) {
        Random& random = Random::Get();
        GetNode().SetLocalPosition(Vec2{random.Range(-Scatter.x, Scatter.x), random.Range(-Scatter.y, Scatter.y)});
    }
    prevPosition = GetNode().Position();
    SetOrder();
}

void Piece::OnLateUpdate() {
    const float seconds = FrameLoop::Get().DeltaTime(Clock::Unscaled);
    if (!isDragging) {
        ApplyInertia(seconds);
    } else if (seconds > 0) {
        const Vec2 speed = (Vec2(GetNode().Position()) - prevPosition) / seconds;
        // Going only part of the way evens out jerks: a frame of 1/60 second closes a sixth of the
        // gap. The clamp keeps frames longer than 0.1 seconds from overshooting.
        velocity += (speed - velocity) * Clamp01(SpeedSmoothing * seconds);
    }
    prevPosition = GetNode().Position();
}

int Piece::Order() const {
    return GetNode().Require<SpriteRenderer>().SortingOrder();
}

void Piece::SetOrder() const {
    int order = 0;
    for (const Collider* other : Physics::Overlapping(GetNode().Require<Collider>())) {
        if (const Piece* piece = other->GetNode().Get<Piece>()) {
            // One above the highest piece it overlaps: over pieces at 2 and 5 it takes 6, and with
            // no piece to overlap it stays at 0.
            order = std::max(order, piece->Order() + 1);
        }
    }
    GetNode().Require<SpriteRenderer>().SetSortingOrder(order);
}

void Piece::ApplyInertia(float seconds) {
    if (glm::length(velocity) < RestingSpeed) {
        velocity = Vec2(0);
        return;
    }
    // Taking the power by the frame's length makes the slowing independent of the frame rate. From
    // a speed of 10, the piece falls below RestingSpeed after about 0.3 seconds.
    velocity *= std::pow(DecelerationRate, seconds);
    GetNode().SetPosition(Vec2(GetNode().Position()) + velocity * seconds);
}

} // namespace Com::Pelvanto::Organize
