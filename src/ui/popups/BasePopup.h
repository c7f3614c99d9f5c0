#pragma once

#include "platform/scene/Component.h"
#include "ui/popups/IPopupController.h"

namespace Revizidur::PopupSystem {

/// The plainest popup: its steps do nothing, and it shows itself by switching its node on.
class BasePopup : public Component, public IPopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool DisableCull() const override { return disableCull; }
    void SetDisableCull(bool value) override { disableCull = value; }
    /// The name of the class.
    std::string PopupKey() const override;
    PopupState State() const final { return state; }
    void SetState(PopupState value) override;

    /// On the stack: true until its close begins.
    bool IsOpen() const { return state == PopupState::Opening || state == PopupState::Open; }

    /// Lasts from the start of one opening to the end of its close, however that comes. Give it the subscriptions,
    /// tasks and tweens of that opening. A coroutine joins it by taking it as a parameter, or with OwnedBy.
    Lifetime& WhileOpen() { return whileOpen; }

    void SetActive(bool active) override;
    Task<> OnOpening(PopupArgs /*args*/) override { return {}; }
    Task<> OnOpened(PopupArgs /*args*/) override { return {}; }
    Task<> OnClosing() override { return {}; }
    Task<> OnClosed() override { return {}; }
    Task<> OnUnfocus(Ref<IPopup> /*openingPopup*/) override { return {}; }
    Task<> OnRefocus(PopupArgs /*args*/, Ref<IPopup> /*closingPopup*/) override { return {}; }
    Task<> ProcessMessage(PopupArgs /*args*/) override { return {}; }
    Task<> CullSelf(bool enable) override;
    Task<> PreCull(bool /*enable*/) override { return {}; }
    Task<> DestroySelf() override;

    /// Closes this popup, wherever it is on the stack. Does nothing when it is closing or closed.
    virtual void ClosePopup(PopupArgs args = {}) { ClosePopupAsync(std::move(args)).Forget(); }
    Task<IPopupController::Result> ClosePopupAsync(PopupArgs args = {});

protected:
    Service<IPopupController> popupController;

private:
    bool disableCull = false;
    PopupState state = PopupState::Closed;
    Lifetime whileOpen;
};

} // namespace Revizidur::PopupSystem
