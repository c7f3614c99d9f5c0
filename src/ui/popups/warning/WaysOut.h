#pragma once

#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

/// The buttons that a warning offers a player who lacks something.
namespace Com::Pelvanto::Nyra::PopupSystem::WaysOut {

using Revizidur::PopupSystem::IPopupController;

/// Opens that tab of the market. For a warning that closes by itself.
WarningButton ToMarket(IPopupController& popups, int tab);

// These two are for a warning without `autoClose`.

/// Opens that tab of the market once the warning has gone.
WarningButton CloseToMarket(IPopupController& popups, Manager::GameManager& gameManager, int tab);
/// Closes every popup and turns to the story.
WarningButton CloseToStory(IPopupController& popups, Manager::GameManager& gameManager);

/// Closes the top popup, and opens that tab of the market once it has gone.
Task<> CloseAndOpenMarket(Lifetime& owner, IPopupController& popups, int tab);

} // namespace Com::Pelvanto::Nyra::PopupSystem::WaysOut
