#pragma once

#include "platform/async/Enum.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Close is the cross in the corner; the others are the coloured buttons.
enum class WarningButtonType { Close, Orange, Green, Blue };
NYRA_ENUM(WarningButtonType, Close, Orange, Green, Blue)

struct WarningButton {
    WarningButtonType buttonType = WarningButtonType::Close;
    /// The dialog may outlive its opener, so guard this.
    std::function<void()> action;
    /// A sprite of the atlas "Common".
    std::string icon;
    std::string tag;
};

/// All that the warning dialog shows.
struct WarningProperties {
    /// For analytics.
    std::string reason;
    std::string titleTag;
    std::string descriptionTag;
    /// Whether a button closes the dialog before its action runs.
    bool autoClose = true;
    /// Whether the top bar comes back as the dialog starts to go, not only when it has gone.
    bool autoPopTopLayout = true;
    /// Three coloured ones at most.
    std::vector<WarningButton> buttons;

    /// A message with a green "ok".
    static WarningProperties Information(std::string_view titleTag, std::string_view descriptionTag,
                                         std::string_view reason = {}, std::function<void()> onOk = {}) {
        return {.reason = std::string(reason),
                .titleTag = std::string(titleTag),
                .descriptionTag = std::string(descriptionTag),
                .buttons = {{.buttonType = WarningButtonType::Green, .action = std::move(onOk), .tag = "ok"}}};
    }
};

/// Opens the warning dialog above whatever is open.
inline Task<Revizidur::PopupSystem::IPopupController::Result>
OpenWarning(Revizidur::PopupSystem::IPopupController& popupController, WarningProperties properties) {
    return popupController.OpenTopAsync(PopupConstants::WarningPopup, {{"warningProperties", std::move(properties)}});
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
