/*
 * Shows a card until it is tapped, then runs the caller's callback. OnOpening stores the callback
 * and decides whether the hint to tap is visible at once, OnOpened makes sure that it appears
 * later, and OnNext closes the popup, which leads to OnClosed.
 */
#include "progression/dialogs/Story0Episode0Popup.h"

#include "content/audio/Sounds.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/util/CallOnce.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

namespace {

constexpr double ContinueDelayTime = 1;
constexpr double SecondsBeforeClose = 0.05;

} // namespace

NYRA_COMPONENT(Story0Episode0Popup)

void Story0Episode0Popup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("tapToContinueText", tapToContinueText);
    fields.Action("OnNext", [this] { OnNext(); });
}

void Story0Episode0Popup::Inject(Container& services) {
    BasePopupExtended::Inject(services);
    services.Fill(remoteConfigManager);
}

Task<> Story0Episode0Popup::OnOpening(PopupArgs args) {
    // Read before the arguments are moved on to the base class.
    onCompleted = args.GetAction("onCompleted");
    // With continueDelay set, the hint starts hidden and appears 1 second after opening; without
    // it, the later activation changes nothing.
    tapToContinueText->SetActive(!remoteConfigManager->RemoteConfig().continueDelay);
    return BasePopupExtended::OnOpening(std::move(args));
}

Task<> Story0Episode0Popup::OnOpened(PopupArgs args) {
    co_await BasePopupExtended::OnOpened(args);
    After(WhileOpen(), ContinueDelayTime, Clock::Scaled, [this] { tapToContinueText->SetActive(true); });
}

Task<> Story0Episode0Popup::OnClosed() {
    Util::CallOnce(onCompleted);
    return {};
}

void Story0Episode0Popup::OnNext() {
    PlaySoundFx(SoundSystem::Sounds::PageFlip);
    // Closes 0.05 seconds after the tap; WhileOpen ties the wait to this opening of the popup.
    After(WhileOpen(), SecondsBeforeClose, Clock::Scaled, [this] { ClosePopup(); });
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
