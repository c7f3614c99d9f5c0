/*
 * Declares the dialog, whose opening steps fill it from its properties and whose ClosePopup serves
 * both its own buttons and callers from outside.
 */
#pragma once

#include "ui/popups/BaseTweenAnimatedPopup.h"
#include "ui/popups/IClosablePopup.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

class WarningButtonView;

/// The one dialog for messages and simple questions. Open it with OpenWarning.
class WarningPopup final : public BaseTweenAnimatedPopup, public IClosablePopup {
public:
    void Describe(Fields& fields) override;

    Task<> OnOpening(PopupArgs args) override;
    Task<> OnOpened(PopupArgs args) override;
    Task<> OnClosing() override;
    void ClosePopup(PopupArgs args = {}) override;

private:
    void LogPopupEvent() override;
    void ShowButtons();
    void CloseAction();

    Ref<WarningButtonView> closeButton;
    // Filled from the front; its size limits how many coloured buttons can appear.
    std::vector<Ref<WarningButtonView>> buttons;
    Ref<Revizidur::LanguageSystem::LanguageBase> titleText;
    Ref<Revizidur::LanguageSystem::LanguageBase> descriptionText;
    // Replaced in OnOpening once the base step is done; the closing, the buttons and the analytics
    // event read it afterwards.
    WarningProperties warningProperties;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
