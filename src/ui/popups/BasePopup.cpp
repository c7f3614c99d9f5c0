/*
 * Holds the popup's state, shows or hides its node and passes close requests to the controller.
 * Setting the state also drives the lifetime of one opening, which starts afresh at Opening and
 * ends at Closed.
 */
#include "ui/popups/BasePopup.h"

#include "platform/scene/Fields.h"

namespace Revizidur::PopupSystem {

NYRA_COMPONENT(BasePopup)

void BasePopup::Describe(Fields& fields) {
    fields.Optional("disableCull", disableCull);
}

void BasePopup::Inject(Container& services) {
    services.Fill(popupController);
    // Covers a popup that goes away without ever reaching Closed.
    GetLifetime().OnEnd([this] { whileOpen.End(); });
}

std::string BasePopup::PopupKey() const {
    return std::string(Registry::NameOf(*this));
}

void BasePopup::SetState(PopupState value) {
    state = value;
    if (state == PopupState::Opening) {
        whileOpen.Reset();
    } else if (state == PopupState::Closed) {
        whileOpen.End();
    }
}

void BasePopup::SetActive(bool active) {
    GetNode().SetActive(active);
    if (active) {
        // Done only when showing, so hiding a popup keeps its place among its siblings.
        GetNode().SetAsLastSibling();
    }
}

Task<> BasePopup::CullSelf(bool enable) {
    SetActive(!enable);
    return {};
}

Task<> BasePopup::DestroySelf() {
    GetNode().Destroy();
    return {};
}

Task<IPopupController::Result> BasePopup::ClosePopupAsync(PopupArgs args) {
    return popupController->ClosePopupAsync(*this, std::move(args));
}

} // namespace Revizidur::PopupSystem
