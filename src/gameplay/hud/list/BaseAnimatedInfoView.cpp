/*
 * Adds two things to the base view: a picture of the object for as long as the button is held, and
 * the halves of a flip. SetObjectImage decides what a press will show. FadeOut turns the node
 * until it is edge-on and FadeIn brings it round from the other side, so what changes between the
 * two is not seen changing.
 */
#include "gameplay/hud/list/BaseAnimatedInfoView.h"

#include "gameplay/effects/MoveEffect.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/buttons/PressedButton.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float HalfFlipSeconds = 0.15F;
constexpr Vec3 EdgeOn{90, 0, 0};
constexpr float OffScreenY = -350;
/// A sprite below this size each way gets a frame that is smaller by FrameShrink.
constexpr float SmallSprite = 100;
constexpr Vec2 FrameShrink{200, 100};

} // namespace

void BaseAnimatedInfoView::Describe(Fields& fields) {
    fields.Required("pressedButton", pressedButton);
    fields.Required("shadowImagePanel", shadowImagePanel);
    fields.Required("shadowImage", shadowImage);
}

void BaseAnimatedInfoView::Initialize(BaseGameManager& manager) {
    BaseInfoView::Initialize(manager);
    pressedButton->OnDown().Subscribe(*this, [this] { ShowShadowImage(); });
    pressedButton->OnUp().Subscribe(*this, [this] { HideShadowImage(); });
}

void BaseAnimatedInfoView::ShowShadowImage() {
    // Without a sprite there is nothing to show, so a press then leaves the panel hidden.
    shadowImagePanel->SetActive(shadowImage->GetSprite() != nullptr);
}

void BaseAnimatedInfoView::HideShadowImage() {
    shadowImagePanel->SetActive(false);
}

void BaseAnimatedInfoView::SetObjectImage(const std::string& objectId) {
    const SpritePtr sprite = baseGameManager->GetObjectImage(objectId);
    shadowImage->SetSprite(sprite);
    if (!sprite) {
        return;
    }
    // Both sides must be below 100: 90 by 60 is small, 120 by 40 is not.
    const bool isSmall = std::max(sprite->Size().x, sprite->Size().y) < SmallSprite;
    // The size is changed by a difference, so only a switch between small and large may apply it.
    // Going from large to small takes off 200 by 100, a second small sprite changes nothing, and
    // the next large one adds it back.
    if (isSmall != std::exchange(isMinimized, isSmall)) {
        shadowImagePanel->SetSizeDelta(shadowImagePanel->SizeDelta() + (isSmall ? -FrameShrink : FrameShrink));
    }
}

Task<> BaseAnimatedInfoView::FadeOut() {
    // The button may still be held, and the picture would else stay up during the flip.
    HideShadowImage();
    // Waits 0.25 seconds, the default flight time of a trail, before the turn begins.
    co_await Delay(MoveEffect::TweenTime);
    co_await Tweens::Rotate(GetNode(), EdgeOn, HalfFlipSeconds).SetEase(Ease::Linear);
}

Task<> BaseAnimatedInfoView::FadeIn() {
    // Jumps from 90 to -90 degrees. The node is edge-on at both, so the jump does not show and the
    // turn goes on in the same direction.
    GetNode().SetLocalAngles(-EdgeOn);
    co_await Tweens::Rotate(GetNode(), Vec3(0), HalfFlipSeconds).SetEase(Ease::Linear);
}

Task<> BaseAnimatedInfoView::DisableAnim() {
    // Comes round to the front first and only then leaves, 0.15 seconds for each.
    co_await FadeIn();
    co_await Tweens::AnchorMoveY(GetNode(), OffScreenY, HalfFlipSeconds);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
