/*
 * Plays a fixed sequence for one found object: its picture grows, its name appears with particles
 * and fireworks, and the picture then shrinks and flies to the target. Show ends after about 2.2 s
 * (0.3 + 0.1 + 1.5 + 0.3), and a timer hides the view 0.8 s later.
 */
#include "progression/clues/SecretObjectFoundView.h"

#include "platform/async/Wait.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::StoryScreens {
namespace {

constexpr float TweenTime = 0.3F;
constexpr float PauseTime = 0.1F;
constexpr float AdmireTime = 1.5F;
constexpr float AutoDisableTime = 0.8F;
constexpr Vec2 ShownPosition{0, 89};
constexpr Vec2 ShownSize{360, 360};
constexpr Vec2 LandedSize{164, 164};

} // namespace

NYRA_COMPONENT(SecretObjectFoundView)

void SecretObjectFoundView::Describe(Fields& fields) {
    fields.Required("background", background);
    fields.Required("foundText", foundText);
    fields.Required("foundParticle", foundParticle);
    fields.Required("secretObjectImage", secretObjectImage);
    fields.Required("secretObjectText", secretObjectText);
    fields.Required("fireworks", fireworks);
}

Task<> SecretObjectFoundView::Show(std::string text, SpritePtr sprite, Vec3 target) {
    // Cancels the hide timer of an earlier call, which could otherwise switch this one off
    // halfway.
    Hide();
    SetActive(true);
    ShowCaptions(true);
    secretObjectText->SetText(std::move(text));
    secretObjectImage->SetSprite(std::move(sprite));

    Node& picture = secretObjectImage->GetNode();
    // The previous flight left the picture inactive, small and at its target, so all of its state
    // is set anew.
    picture.SetActive(true);
    picture.SetLocalScale(0);
    picture.SetAnchoredPosition(ShownPosition);
    picture.SetSize(ShownSize);
    co_await Tweens::Scale(picture, 1, TweenTime);
    co_await Delay(PauseTime);

    secretObjectText->SetActive(true);
    foundParticle->Play();
    fireworks->SetActive(true);
    co_await Delay(AdmireTime);

    secretObjectText->SetActive(false);
    ShowCaptions(false);
    Tweens::SizeDelta(picture, LandedSize, TweenTime);
    // The resize above runs for the same time, so awaiting the move covers both.
    co_await Tweens::Move(picture, target, TweenTime);
    picture.SetActive(false);
    // The fireworks are still active here and get this time to fade before Hide turns them off.
    After(autoDisable, AutoDisableTime, Clock::Scaled, [this] { Hide(); });
}

void SecretObjectFoundView::Hide() {
    autoDisable.Reset();
    secretObjectText->SetActive(false);
    fireworks->SetActive(false);
    SetActive(false);
}

// Leaves out the object's name, which appears later than these two.
void SecretObjectFoundView::ShowCaptions(bool show) const {
    background->SetActive(show);
    foundText->SetActive(show);
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
