/*
 * Places and turns the pointing hand and runs one of its two endless animations, a tap with a
 * ripple or a slide between two points. Both belong to the lifetime "showing", as does the wait
 * before a delayed tap, so resetting it ends whichever is under way. Show and Sweep begin with
 * Reset, which sets the standard tilt again, so a turn chosen by AimAt lasts only if AimAt is
 * called after them.
 */
#include "tutorials/overlay/HandView.h"

#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Tutorial {
namespace {

constexpr float HandScale = 1.5F;
constexpr float HandTilt = 20;
constexpr float FromTheRight = 80;
constexpr float FromAbove = 200;
/// From the fingertip to the cuff.
constexpr float HandLength = 300;
constexpr float WideRatio = 2;
constexpr Vec2 BesideWords{0.84F, 0.5F};
constexpr float Raised = -15;
constexpr Vec3 PressedAngles{30, 0, 0};
constexpr float Beat = 0.2F;
constexpr float RippleScale = 1.5F;
constexpr float Rest = 2;

} // namespace

NYRA_COMPONENT(HandView)

void HandView::Describe(Fields& fields) {
    fields.Required("clickImage", clickImage);
    fields.Required("handImage", handImage);
}

void HandView::Show(float delay) {
    Reset();
    if (delay > 0) {
        After(showing, delay, Clock::Scaled, Guard([this] { ShowClickLoop(); }));
    } else {
        ShowClickLoop();
    }
}

void HandView::AimAt(Vec2 position) const {
    Node& hand = GetNode();
    hand.SetPosition(position);
    const Vec2 place = hand.LocalPosition();
    const Rect screen = hand.Parent()->LocalRect();
    // The hand needs 300 units below the fingertip. With the screen's bottom at -540, a fingertip
    // at -300 would need -600, so the hand is turned: to the right if 300 units are free there,
    // otherwise upwards.
    if (place.y - HandLength >= screen.Min().y) {
        hand.SetLocalRotation(HandTilt);
    } else {
        hand.SetLocalRotation(place.x + HandLength <= screen.Max().x ? FromTheRight : FromAbove);
    }
}

void HandView::AimAt(const Node& target) const {
    const Rect rect = target.WorldRect();
    // A button of 300 by 100 is wide, and the finger goes 84% of the way across it; one of 200 by
    // 100 is not, as the ratio must be exceeded.
    const bool isWide = target.Get<IPressHandler>() != nullptr && rect.width > WideRatio * rect.height;
    AimAt(isWide ? rect.At(BesideWords) : rect.Center());
}

void HandView::Sweep(Vec3 from, Vec3 to, float seconds, Ease ease, LoopType loopType) {
    Reset();
    GetNode().SetPosition(Vec2(from));
    SetActive(true);
    // Only x and y come from the target; the node keeps its own z.
    Tweens::Move(GetNode(), Vec3(Vec2(to), GetNode().Position().z), seconds)
        .SetEase(ease)
        .SetLoops(Tween::Forever, loopType)
        .OwnedBy(showing);
}

void HandView::Hide() {
    SetActive(false);
    KillClickLoop();
}

bool HandView::IsTapping() const {
    return clickImage->GetNode().IsActive();
}

void HandView::Reset() {
    Hide();
    // ShowClickLoop turns this on again, so IsTapping is false during a delay and during a sweep.
    clickImage->SetActive(false);
    handImage->SetLocalAngles(Vec3(0));
    Node& hand = GetNode();
    hand.SetLocalScale(HandScale);
    hand.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    hand.SetLocalRotation(HandTilt);
}

void HandView::ShowClickLoop() {
    Node& ripple = clickImage->GetNode();
    SetActive(true);
    ripple.SetActive(true);
    ripple.SetLocalScale(0);
    // A loop that was cut short may have left the ripple partly faded.
    clickImage->SetColor(Color::White());
    handImage->SetAnchoredPosition({0, Raised});

    const auto linear = [](const Tween& tween) { return tween.SetEase(Ease::Linear); };
    // One round takes 2.6 seconds: 0.2 to press, 0.2 to lift while the ripple grows to full size,
    // 0.2 for it to spread and fade, and 2 of rest.
    Sequence(showing)
        .Append(linear(Tweens::Rotate(*handImage, PressedAngles, Beat)))
        .Join(linear(Tweens::AnchorMoveY(*handImage, 0, Beat)))
        .Append(linear(Tweens::Rotate(*handImage, Vec3(0), Beat)))
        .Join(linear(Tweens::AnchorMoveY(*handImage, Raised, Beat)))
        .Join(linear(Tweens::Scale(ripple, 1, Beat)))
        .Append(linear(Tweens::Scale(ripple, RippleScale, Beat)))
        .Join(linear(Tweens::Fade(*clickImage, 0, Beat)))
        .AppendInterval(Rest)
        .SetLoops(Tween::Forever);
}

} // namespace Com::Pelvanto::Nyra::Tutorial
