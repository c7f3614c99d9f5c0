/*
 * Shows a box closed, slides it, and opens it by lifting and fading its lid. SetOpen holds both
 * end states, and SetDefault starts from the closed one. OpenAnimation must finish on the values
 * that SetOpen(true) sets, or a skipped opening would look different from a played one.
 */
#include "economy/boxes/Box.h"

#include "platform/scene/Fields.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr float TweenTime = 0.4F;
constexpr float MoveTime = 0.4F;
constexpr float LidRise = 300;

} // namespace

NYRA_COMPONENT(Box)

void Box::Describe(Fields& fields) {
    fields.Required("lid", lid);
    fields.Required("glow", glow);
    fields.Required("back", back);
}

void Box::SetDefault() {
    // Read from the node once only: MoveBox shifts the same node, so a later reading would take
    // the moved place for the rest.
    restPosition = restPosition.value_or(GetNode().AnchoredPosition());
    GetNode().SetAnchoredPosition(*restPosition);
    SetOpen(false);
    SetActive(true);
}

Task<> Box::MoveBox(CancellationToken token, Vec2 finalPos) {
    return Tweens::AnchorMove(GetNode(), finalPos, MoveTime).AsTask(std::move(token));
}

Task<> Box::OpenAnimation(CancellationToken token) {
    back->SetActive(true);
    // The lid rises to 300 while the glow fades in, then fades out itself: 0.4 + 0.4 = 0.8
    // seconds.
    return Sequence(*this)
        .Append(Tweens::AnchorMoveY(lid->GetNode(), LidRise, TweenTime))
        .Join(Tweens::Fade(*glow, 1, TweenTime))
        .Append(Tweens::Fade(*lid, 0, TweenTime))
        .AsTask(std::move(token));
}

void Box::OpenFinalView() {
    SetOpen(true);
}

void Box::SetOpen(bool isOpen) {
    back->SetActive(isOpen);
    glow->SetAlpha(isOpen ? 1 : 0);
    lid->SetAlpha(isOpen ? 0 : 1);
    lid->GetNode().SetAnchoredPosition({0, isOpen ? LidRise : 0});
}

} // namespace Com::Pelvanto::Nyra::Economy
