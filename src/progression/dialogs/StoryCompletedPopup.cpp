/*
 * Plays a timed celebration that needs no tap and closes itself. OnOpening puts the mask and glow
 * in their starting state, OnOpened runs the sequence, and its completion closes the popup, after
 * which OnClosed calls back.
 */
#include "progression/dialogs/StoryCompletedPopup.h"

#include "content/audio/Sounds.h"
#include "core/util/CallOnce.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

namespace {

constexpr float TweenTime = 0.5F;
constexpr float Beat = 0.1F;
constexpr float CelebrationTime = 2.6F;
constexpr float BannerWidth = 1800;

} // namespace

NYRA_COMPONENT(StoryCompletedPopup)

void StoryCompletedPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("mask", mask);
    fields.Required("glow", glow);
    fields.Required("animations", animations);
}

Task<> StoryCompletedPopup::OnOpening(PopupArgs args) {
    onCompleted = args.GetAction("onCompleted");
    // Only the width collapses; the height stays, since Animate reads it back for the final size.
    mask->SetSizeDelta({0, mask->SizeDelta().y});
    glow->SetAlpha(0);
    return BasePopupExtended::OnOpening(std::move(args));
}

Task<> StoryCompletedPopup::OnOpened(PopupArgs args) {
    co_await BasePopupExtended::OnOpened(args);
    Animate();
}

Task<> StoryCompletedPopup::OnClosed() {
    // Switched off so that the next opening can switch them on again at their place in the
    // sequence.
    animations->SetActive(false);
    Util::CallOnce(onCompleted);
    return {};
}

// The sound and the widening of the mask start at 0.1 s. The glow is inserted at 0.2 s, so it
// overlaps the mask, which finishes at 0.6 s.
void StoryCompletedPopup::Animate() {
    Sequence(WhileOpen())
        .AppendInterval(Beat)
        .AppendCallback([this] { PlaySoundFx(SoundSystem::Sounds::StoryCompleted); })
        .Append(Tweens::SizeDelta(*mask, {BannerWidth, mask->SizeDelta().y}, TweenTime))
        .Insert(2 * Beat, Tweens::Fade(*glow, 1, TweenTime))
        .AppendCallback([this] { animations->SetActive(true); })
        .AppendInterval(CelebrationTime)
        .Unscaled()
        .OnComplete(WhileOpen(), [this] { ClosePopup(); });
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
