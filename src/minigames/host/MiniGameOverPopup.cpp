/*
 * Shows the win animation and plays its sound when the card opens, then tells the opener when to
 * go on. Opening doesn't wait for the animation, which runs in a task of its own.
 */
#include "minigames/host/MiniGameOverPopup.h"

#include "content/audio/Sounds.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Popup::MiniGameOverPopup {
namespace {

constexpr double SecondsToAction = 0.85;
constexpr double SecondsAfterAction = 1.95;

} // namespace

NYRA_COMPONENT(MiniGameOverPopup)

void MiniGameOverPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("animations", animations);
}

void MiniGameOverPopup::OnCreate() {
    BasePopupExtended::OnCreate();
    animations->SetActive(false);
}

Task<> MiniGameOverPopup::OnOpening(PopupSystem::PopupArgs args) {
    co_await BasePopupExtended::OnOpening(args);
    animations->SetActive(true);
    PlaySoundFx(SoundSystem::Sounds::MiniGameWon);
    Animate(args.GetAction("onCompleted")).Forget();
}

// The callback comes 0.85 seconds in and the animation is hidden 1.95 seconds later, 2.8 seconds
// after the start, so what the callback sets off can overlap it.
Task<> MiniGameOverPopup::Animate(std::function<void()> onCompleted) {
    co_await Delay(SecondsToAction);
    onCompleted();
    co_await Delay(SecondsAfterAction);
    animations->SetActive(false);
}

} // namespace Com::Pelvanto::Nyra::Popup::MiniGameOverPopup
