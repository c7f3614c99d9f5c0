/*
 * Runs the warning dialog from one WarningProperties value. OnOpening waits for the base, takes
 * the properties from the arguments, writes the texts and deals the buttons out to the views. A
 * click then comes back through CloseAction, before the button's own action, and may close the
 * dialog.
 */
#include "ui/popups/warning/WarningPopup.h"

#include "content/audio/Sounds.h"
#include "content/language/LanguageBase.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "platform/scene/Fields.h"
#include "ui/popups/warning/WarningButtonView.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

using namespace AnalyticsSystem;

NYRA_COMPONENT(WarningPopup)

void WarningPopup::Describe(Fields& fields) {
    BaseTweenAnimatedPopup::Describe(fields);
    fields.Required("closeButton", closeButton);
    fields.Required("buttons", buttons);
    fields.Required("titleText", titleText);
    fields.Required("descriptionText", descriptionText);
}

Task<> WarningPopup::OnOpening(PopupArgs args) {
    co_await BaseTweenAnimatedPopup::OnOpening(args);
    PushLayout(TopBar::TopCanvasViewLayout::None);
    warningProperties = args.Get<WarningProperties>("warningProperties");
    titleText->SetTag(warningProperties.titleTag);
    descriptionText->SetTag(warningProperties.descriptionTag);
    ShowButtons();
}

Task<> WarningPopup::OnOpened(PopupArgs args) {
    co_await BaseTweenAnimatedPopup::OnOpened(args);
    PlaySoundFx(SoundSystem::Sounds::Popup);
}

Task<> WarningPopup::OnClosing() {
    co_await BaseTweenAnimatedPopup::OnClosing();
    if (warningProperties.autoPopTopLayout) {
        PopLayout();
    }
}

void WarningPopup::ClosePopup(PopupArgs args) {
    // A close asked for when the dialog is not open is dropped, sound included.
    if (IsOpen()) {
        PlaySoundFx(SoundSystem::Sounds::Popup);
        BaseTweenAnimatedPopup::ClosePopup(std::move(args));
    }
}

void WarningPopup::LogPopupEvent() {
    analyticsManager->LogEvent(AnalyticEvents::ViewPopup, {{AnalyticEvents::Popup, PopupKey()},
                                                           {AnalyticEvents::Reason, warningProperties.reason}});
}

void WarningPopup::ShowButtons() {
    // The views keep this callback and call it at some later click, hence the guard.
    const auto close = Guard([this] { CloseAction(); });
    // Hidden before the loop, which reads the active flag of the cross to see whether it is taken.
    closeButton->Hide();
    std::ranges::for_each(buttons, [](const auto& view) { view->Hide(); });

    auto nextView = buttons.begin();
    for (const WarningButton& button : warningProperties.buttons) {
        // Coloured buttons take the views in order, and the first Close takes the cross. Orange,
        // Close, Green, Close gives Orange to view 0, Green to view 1 and drops the second Close,
        // as it drops coloured buttons beyond the last view.
        if (button.buttonType != WarningButtonType::Close && nextView != buttons.end()) {
            (*nextView++)->Set(button, close);
        } else if (button.buttonType == WarningButtonType::Close && !closeButton->GetNode().IsActiveSelf()) {
            closeButton->Set(button, close);
        }
    }
}

void WarningPopup::CloseAction() {
    // Without autoClose the dialog stays up, and closing it is left to the button's action.
    if (warningProperties.autoClose) {
        ClosePopup();
    }
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
