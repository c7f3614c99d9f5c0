/*
 * Moves content within its parent, the viewport, by drag, wheel and momentum. A drag places the
 * content from the grip taken at its start, while `OnLateUpdate` measures the speed that carries
 * it on after release. `Clamp` defines where content may rest: a drag can stretch past that, the
 * wheel cannot, and `Coast` springs back to it.
 */
#include "platform/ui/ScrollView.h"

#include "platform/async/FrameLoop.h"
#include "platform/math/Math.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"

namespace Platform {

namespace {

constexpr float RestingSpeed = 1.0F;
constexpr float RestingGap = 0.01F;
/// How quickly the measured speed follows the finger, per second.
constexpr float SpeedResponse = 10.0F;
constexpr float RubberStiffness = 0.55F;

/// How far content moves for a pull past its end: ever less, and never a whole viewport.
float Rubber(float pull, float viewport) {
    // In a viewport of 500, a pull of 100 gives about 50 and one of 1000 about 262.
    const float give = std::abs(pull) * RubberStiffness;
    return give > 0.0F ? std::copysign(viewport * give / (give + viewport), pull) : 0.0F;
}

} // namespace

NYRA_COMPONENT(ScrollView)

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("horizontal", scrolls[AxisX]);
    fields.Optional("vertical", scrolls[AxisY]);
    fields.Optional("elasticity", elasticity);
    fields.Optional("decelerationRate", decelerationRate);
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*pointer*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    dragging = true;
    previousPosition = content->AnchoredPosition();
    // Keeping the distance between content and finger stops the content from jumping to the
    // finger.
    grip = previousPosition - InViewport(pointer.position);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (!dragging) {
        return;
    }
    const Vec2 wanted = grip + InViewport(pointer.position);
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        if (scrolls[axis]) {
            const float inside = Clamp(axis, wanted[axis]);
            position[axis] = inside + Rubber(wanted[axis] - inside, content->Parent()->Size()[axis]);
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& /*pointer*/) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    const Axis axis = scrolls[AxisY] ? AxisY : AxisX;
    if (!scrolls[axis] || dragging) {
        return;
    }
    Vec2 position = content->AnchoredPosition();
    // Positions count upwards, so a notch up lowers the content and shows what lies above.
    position[axis] = Clamp(axis, position[axis] + notches * (axis == AxisY ? -WheelStep : WheelStep));
    content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = FrameLoop::Get().DeltaTime(Clock::Unscaled);
    if (seconds <= 0.0F) {
        return;
    }
    Vec2 position = content->AnchoredPosition();
    if (dragging) {
        // Blending evens out jerky frames, so the last one alone does not decide the speed at
        // release. From a tenth of a second upwards the newest speed is taken whole.
        velocity = glm::mix(velocity, (position - previousPosition) / seconds, std::min(SpeedResponse * seconds, 1.0F));
        previousPosition = position;
        return;
    }
    for (const Axis axis : {AxisX, AxisY}) {
        if (scrolls[axis]) {
            position[axis] = Coast(axis, position[axis], seconds);
        } else {
            velocity[axis] = 0.0F;
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    // Any further events of this drag are then ignored until a new one begins.
    dragging = false;
    StopMovement();
}

float ScrollView::Clamp(Axis axis, float position) const {
    const Rect viewport = content->Parent()->LocalRect();
    const float length = content->Size()[axis] * content->LocalScale()[axis];
    const float pivot = content->Pivot()[axis];
    // The anchored position that puts the content's low edge on the viewport's.
    const float aligned =
        content->AnchoredPosition()[axis] + viewport.Min()[axis] - (content->LocalPosition()[axis] - length * pivot);
    const float overhang = length - viewport.Size()[axis];
    // Content of 800 in a viewport of 500 may move 300 below `aligned`. Content that fits is
    // pinned by its pivot: at 300 long the overhang is -200, and a pivot of 0.5 puts it 100 past
    // `aligned`, in the middle.
    return overhang > 0.0F ? std::clamp(position, aligned - overhang, aligned) : aligned - overhang * pivot;
}

float ScrollView::Coast(Axis axis, float position, float seconds) {
    float& speed = velocity[axis];
    const float inside = Clamp(axis, position);
    // The spring takes over with the current speed, so a throw runs past the end without a sudden
    // stop.
    if (std::abs(inside - position) > RestingGap) {
        return SmoothDamp(position, inside, speed, elasticity, seconds);
    }
    // The rate is the share of speed left after a second: at 0.1, a speed of 1000 drops to about
    // 316 in half a second. Decay alone would never reach zero, hence the cutoff.
    speed = std::abs(speed) < RestingSpeed ? 0.0F : speed * std::pow(decelerationRate, seconds);
    return position + speed * seconds;
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
    return Canvas::ScreenToLocal(*content->Parent(), screenPoint);
}

} // namespace Platform
