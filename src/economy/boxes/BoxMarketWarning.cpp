/*
 * Turns the three texts into a warning popup with three ways out: to the market's Boxes tab, to
 * the story, or just closed.
 */
#include "economy/boxes/BoxMarketWarning.h"

#include "ui/popups/MarketTab.h"
#include "ui/popups/warning/WaysOut.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace PopupSystem;
using Revizidur::PopupSystem::IPopupController;

void BoxMarketWarning::Open(IPopupController& popupController, Manager::GameManager& gameManager) const {
    const WarningButton market = WaysOut::CloseToMarket(popupController, gameManager, MarketTab::Boxes);
    const WarningButton story = WaysOut::CloseToStory(popupController, gameManager);
    // popupController is captured by reference and used when the button is pressed, after Open has
    // returned, so it must outlive the warning.
    const WarningButton close{.action = [&] { popupController.Close(); }};
    OpenWarning(popupController, {.reason = reason,
                                  .titleTag = titleTag,
                                  .descriptionTag = descriptionTag,
                                  .autoClose = false,
                                  .buttons = {market, story, close}})
        .Forget();
}

} // namespace Com::Pelvanto::Nyra::Economy
