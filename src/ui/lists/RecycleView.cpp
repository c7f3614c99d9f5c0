/*
 * Turns drags, wheel steps and inertia into a scroll position, which the content holds and the
 * layout reads to fill its cells. The input handlers move the content at once. The late update
 * then springs back or coasts if no drag is on, or measures the drag's speed if one is, and has
 * the layout check its cells last, when the position is final for that update.
 */
#include "ui/lists/RecycleView.h"

#include "platform/async/FrameLoop.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"

namespace Revizidur::UI::Views {

namespace {

constexpr float RestingSpeed = 1;
constexpr float RestingGap = 0.001F;
/// How quickly the measured speed follows the finger, per second.
constexpr float SpeedResponse = 10;

} // namespace

NYRA_COMPONENT(RecycleView)

void RecycleView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("recycleViewLayout", recycleViewLayout);
    fields.Optional("decelerationRate", decelerationRate);
    fields.Optional("elasticity", elasticity);
    fields.Optional("vertical", vertical);
}

void RecycleView::SetDataSource(IRecycleViewDataSource* dataSource) {
    recycleViewLayout->SetDataSource(dataSource);
    Refresh();
}

void RecycleView::Refresh() {
    refreshedSize = GetNode().Size();
    content->OnViewportUpdate(vertical);
    recycleViewLayout->Refresh();
    velocity = 0;
}

void RecycleView::OnPotentialDrag(const PointerEvent& /*pointer*/) {
    velocity = 0;
}

void RecycleView::OnBeginDrag(const PointerEvent& pointer) {
    prevPointerPos = PointerPosition(pointer);
    isDragging = true;
    velocity = 0;
}

void RecycleView::OnDrag(const PointerEvent& pointer) {
    const float now = PointerPosition(pointer);
    // The exchange stores the new pointer position and returns the old one, so each event adds
    // just its own movement. The result is not clamped: a drag may pass the ends, and SpringBack
    // returns the list after release.
    content->SetPosition(content->Position() + (now - std::exchange(prevPointerPos, now)));
}

void RecycleView::OnEndDrag(const PointerEvent& /*pointer*/) {
    isDragging = false;
}

void RecycleView::OnWheel(float notches) {
    velocity = 0;
    content->SetPosition(Clamp(content->Position() - notches * WheelStep * RecycleViewContent::Forward(ScrollAxis())));
}

void RecycleView::OnLateUpdate() {
    // A viewport that has changed size needs another number of cells, so the list is rebuilt.
    if (glm::distance(GetNode().Size(), refreshedSize) > 1) {
        Refresh();
    }
    const float seconds = FrameLoop::Get().DeltaTime(Clock::Unscaled);
    if (!isDragging) {
        if (!SpringBack(seconds)) {
            ApplyInertia(seconds);
        }
    } else if (seconds > 0) {
        // At 0.02 seconds the fraction is 0.2, so a speed of 0 becomes 100 when the content moves
        // at 500. The blend keeps one uneven frame from deciding the speed of the release.
        velocity = Lerp(velocity, (content->Position() - virtualPrevPosition) / seconds, SpeedResponse * seconds);
    }
    virtualPrevPosition = content->Position();
    recycleViewLayout->CheckItemPositions(false);
}

bool RecycleView::SpringBack(float seconds) {
    const float position = content->Position();
    if (std::abs(position - Clamp(position)) <= RestingGap) {
        return false;
    }
    const float damped = SmoothDamp(position, Clamp(position), velocity, elasticity, seconds);
    // The jump to the end also requires that time has passed, since a frame of zero length leaves
    // the position unchanged as well.
    const bool crawls = std::abs(velocity) < RestingSpeed;
    if (crawls) {
        velocity = 0;
    }
    // Far down a long list the last steps are too small for a float.
    content->SetPosition(crawls && damped == position && seconds > 0 ? Clamp(position) : damped);
    return true;
}

void RecycleView::ApplyInertia(float seconds) {
    if (std::abs(velocity) < RestingSpeed) {
        velocity = 0;
        return;
    }
    // The power makes the decay independent of the frame rate: two steps of half a second leave
    // the same share as one of a second.
    velocity *= std::pow(decelerationRate, seconds);
    content->SetPosition(content->Position() + velocity * seconds);
}

float RecycleView::Clamp(float position) const {
    const float forward = RecycleViewContent::Forward(ScrollAxis());
    // Items shorter than the viewport give an end of 0, so the list rests at its start.
    const float end = std::max(content->Size() - content->ViewportRt().Size()[ScrollAxis()], 0.0F);
    // The sign is applied before and after the clamp: in a horizontal list with its end at 500,
    // -600 becomes 600, then 500, then -500.
    return std::clamp(position * forward, 0.0F, end) * forward;
}

float RecycleView::PointerPosition(const PointerEvent& pointer) const {
    // Measured in the viewport, which stays still while the content moves under the pointer.
    return Canvas::ScreenToLocal(content->ViewportRt(), pointer.position)[ScrollAxis()];
}

} // namespace Revizidur::UI::Views
