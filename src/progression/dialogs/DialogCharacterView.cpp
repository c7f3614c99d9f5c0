/*
 * Moves, tints and scales one figure of a dialog. Positions and scales are written for the left
 * side and mirrored by isRight, so the rest of the code need not know the side. Its tweens belong
 * to motion, which ResetCharacter clears before it puts the view back to its starting state.
 */
#include "progression/dialogs/DialogCharacterView.h"

#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

namespace {

constexpr float CharacterAnimationTime = 0.4F;
constexpr float CharacterScaleTime = 0.15F;
constexpr float PosOutX = -805;
constexpr float PosInX = 620;
constexpr float CharacterOffScale = 0.9F;
constexpr Color Lit{1, 1, 1, 1};
constexpr Color Shaded{0.68F, 0.66F, 0.68F, 1};

} // namespace

NYRA_COMPONENT(DialogCharacterView)

void DialogCharacterView::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Optional("isRight", isRight);
}

void DialogCharacterView::ResetCharacter() {
    // Ends running tweens first; otherwise they could go on to overwrite the position, colour and
    // scale set below.
    motion.Reset();
    image->SetSprite(nullptr);
    image->SetEnabled(false);
    image->SetColor(Lit);
    GetNode().SetAnchoredX(isRight ? -PosOutX : PosOutX);
    GetNode().SetLocalScale(ScaleOf(false));
}

Task<> DialogCharacterView::ChangeCharacter(SpritePtr sprite) {
    if (sprite == image->GetSprite()) {
        co_return;
    }
    // With no picture showing there is nothing to take away, so the slide out is skipped.
    if (image->GetSprite()) {
        co_await SlideOut();
    }
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
    co_await SlideTo(PosInX);
}

Tween DialogCharacterView::SlideOut() {
    return SlideTo(PosOutX);
}

Tween DialogCharacterView::SetSpeaking(bool speaking) {
    // Tint and scale take the same time, so a caller that waits for the returned scale tween has
    // waited for both.
    Tweens::Tint(*image, speaking ? Lit : Shaded, CharacterScaleTime).OwnedBy(motion);
    return Tweens::Scale(GetNode(), ScaleOf(speaking), CharacterScaleTime).OwnedBy(motion);
}

Tween DialogCharacterView::SlideTo(float inwards) {
    return Tweens::AnchorMoveX(GetNode(), isRight ? -inwards : inwards, CharacterAnimationTime).OwnedBy(motion);
}

Vec3 DialogCharacterView::ScaleOf(bool speaking) const {
    // A right listener gets (-0.9, 0.9, 0.9): the negative x mirrors it.
    return Vec3(isRight ? -1 : 1, 1, 1) * (speaking ? 1 : CharacterOffScale);
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
