/*
 * Turns the sheets of a book, one at a time, after a finger. A drag lifts a sheet, which fills
 * `turn`; each frame then draws its corner towards the finger, and letting go starts a tween that
 * lays it down on one side or the other. `finger` is only set while `turn` is, and
 * `SetCurrentSheet` ends the tween and clears both. `ShowPages` activates the pages that lie flat,
 * while the curl draws the moving sheet.
 */
#include "platform/ui/PageBook.h"

#include "platform/async/FrameLoop.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

/// How quickly the corner catches up with the finger, a second.
constexpr float FollowRate = 22;
/// A sheet that is let go nearer to the spine than this share of a page turns over.
constexpr float TurningPoint = 0.25F;
constexpr float LandingSeconds = 0.35F;

} // namespace

NYRA_COMPONENT(PageBook)

void PageBook::Sheet::Describe(Fields& fields) {
    fields.Optional("front", front);
    fields.Optional("back", back);
}

void PageBook::Describe(Fields& fields) {
    fields.Required("sheets", sheets);
    fields.Required("curl", curl);
    fields.Optional("currentSheet", currentSheet);
    fields.Optional("interactable", interactable);
    fields.Optional("onFlip", onFlip);
}

void PageBook::SetCurrentSheet(int index) {
    // The tween reads and moves `turn`, so it has to stop before `turn` is emptied.
    landing.Kill();
    finger.reset();
    turn.reset();
    currentSheet = index;
    ShowPages();
}

void PageBook::LiftRightPage(Vec2 point) {
    if (Lift(1)) {
        MoveCorner(WithinReach(point));
    }
}

void PageBook::OnBeginDrag(const PointerEvent& event) {
    // A quick reader need not wait for the last sheet to land.
    landing.Complete();
    // The side comes from where the press began, since the finger may have crossed the spine by
    // now.
    if (interactable && Lift(Canvas::ScreenToLocal(GetNode(), event.pressPosition).x < 0 ? -1 : 1)) {
        finger = Canvas::ScreenToLocal(GetNode(), event.position);
    }
}

void PageBook::OnDrag(const PointerEvent& event) {
    if (finger) {
        finger = Canvas::ScreenToLocal(GetNode(), event.position);
    }
}

void PageBook::OnEndDrag(const PointerEvent& /*pointer*/) {
    if (!finger) {
        return;
    }
    // The factor `side` lets one test serve both directions. With pages 400 wide the limit is 100:
    // a right-hand sheet let go at 90 turns over, and at 150 it falls back.
    const bool turns = finger->x * turn->side < BottomRightCorner().x * TurningPoint;
    finger.reset();
    landing = Tweens::To(
                  *this, [this] { return turn->corner; }, [this](Vec2 point) { MoveCorner(point); },
                  RestingCorner(turns ? -turn->side : turn->side), LandingSeconds)
                  .OnComplete(*this, [this, turns] { Land(turns); });
}

void PageBook::OnUpdate() {
    if (finger) {
        // The exponential keeps the pace independent of the frame rate: one step at 30 frames a
        // second covers about 52% of the way, as do two steps of 31% at 60.
        const float share = 1 - std::exp(-FollowRate * FrameLoop::Get().DeltaTime(Clock::Unscaled));
        MoveCorner(Lerp(turn->corner, WithinReach(*finger), share));
    }
}

bool PageBook::Lift(float side) {
    // A sheet already raised on this side keeps its corner, so a drag carries on from where it is.
    if (turn && turn->side == side) {
        return true;
    }
    // The right-hand page belongs to the current sheet and the left-hand one to the sheet before.
    // With sheet 1 current, the left would lift sheet 0, a cover, and is refused.
    const int index = side > 0 ? currentSheet : currentSheet - 1;
    if (index <= 0 || index >= std::ssize(sheets) - 1) {
        return false;
    }
    const Sheet& sheet = sheets[index];
    turn = {side > 0 ? sheet.front : sheet.back, side > 0 ? sheet.back : sheet.front, side, RestingCorner(side)};
    ShowPages();
    return true;
}

Vec2 PageBook::WithinReach(Vec2 point) const {
    const Vec2 corner = BottomRightCorner();
    // Held above the bottom edge, the corner is within reach of the spine's top whenever it is of its foot.
    return MoveTowards(Vec2(0, corner.y), Vec2(point.x, std::max(point.y, corner.y)), corner.x);
}

void PageBook::MoveCorner(Vec2 point) {
    turn->corner = point;
    curl->Show(turn);
}

void PageBook::Land(bool turned) {
    // The step is worked out from `turn` before the call empties it.
    SetCurrentSheet(currentSheet + (turned ? ToInt(turn->side) : 0));
    if (turned) {
        onFlip.Invoke();
    }
}

void PageBook::ShowPages() {
    // The lifted sheet leaves both its faces inactive and uncovers its neighbor. With sheet 3
    // lifted from the right, the back of 2 and the front of 4 show.
    const int left = currentSheet - (turn && turn->side < 0 ? 2 : 1);
    const int right = currentSheet + (turn && turn->side > 0 ? 1 : 0);
    for (int index = 0; index < std::ssize(sheets); ++index) {
        if (const Ref<Node>& front = sheets[index].front) {
            front->SetActive(index == right);
        }
        if (const Ref<Node>& back = sheets[index].back) {
            back->SetActive(index == left);
        }
    }
    curl->Show(turn);
}

} // namespace Platform
