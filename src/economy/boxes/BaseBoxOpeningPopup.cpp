/*
 * Opens a popup that plays its animation with clicks blocked and then closes itself.
 */
#include "economy/boxes/BaseBoxOpeningPopup.h"

#include "economy/boxes/BoxRewardView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Economy {

void BaseBoxOpeningPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("boxRewardView", boxRewardView);
}

Task<> BaseBoxOpeningPopup::OnOpening(PopupSystem::PopupArgs args) {
    co_await BasePopupExtended::OnOpening(args);
    // The popup may have been closed while the base class was opening it.
    if (IsOpen()) {
        BlockTopCanvasClick();
        // Not awaited, so "onOpen" is called without waiting for the animation to end.
        CloseAfter(WhileOpen(), Animate(args)).Forget();
        args.GetAction("onOpen")();
    }
}

Task<> BaseBoxOpeningPopup::CloseAfter(Lifetime& /*opening*/, Task<> animation) {
    co_await animation;
    ClosePopup();
}

} // namespace Com::Pelvanto::Nyra::Economy
