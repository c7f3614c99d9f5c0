/*
 * Builds ready-made warning buttons that lead to the market or the story. The actions keep
 * references to what they are given, so the controller and the game manager must outlive the
 * buttons.
 */
#include "ui/popups/warning/WaysOut.h"

#include "core/flow/GameManager.h"
#include "platform/async/Wait.h"
#include "ui/popups/MarketTab.h"

namespace Com::Pelvanto::Nyra::PopupSystem::WaysOut {
namespace {

constexpr double TabChangeTime = 0.2;

WarningButton MarketButton(std::function<void()> action) {
    return {
        .buttonType = WarningButtonType::Orange, .action = std::move(action), .icon = "MarketIcon", .tag = "market"};
}

Task<> ContinueStory(IPopupController& popups, Manager::GameManager& gameManager) {
    // Clicks stay blocked from before the popups close until 0.2 seconds after the story is
    // opened, so no tap lands in between.
    gameManager.BlockAllClick().Set(true);
    popups.CloseAll();
    gameManager.OpenStory();
    co_await Delay(TabChangeTime);
    gameManager.BlockAllClick().Set(false);
}

} // namespace

WarningButton ToMarket(IPopupController& popups, int tab) {
    return MarketButton([&popups, tab] { MarketTab::Open(popups, tab); });
}

WarningButton CloseToMarket(IPopupController& popups, Manager::GameManager& gameManager, int tab) {
    // The game manager is the task's owner, since the dialog that held this action is closing
    // while the task waits.
    return MarketButton([&popups, &gameManager, tab] { CloseAndOpenMarket(gameManager, popups, tab).Forget(); });
}

WarningButton CloseToStory(IPopupController& popups, Manager::GameManager& gameManager) {
    return {.buttonType = WarningButtonType::Orange,
            .action = [&popups, &gameManager] { ContinueStory(popups, gameManager).Forget(); },
            .tag = "continue"};
}

Task<> CloseAndOpenMarket(Lifetime& /*owner*/, IPopupController& popups, int tab) {
    // Waiting here keeps the market from opening while the top popup is still on its way out.
    co_await popups.CloseAsync();
    MarketTab::Open(popups, tab);
}

} // namespace Com::Pelvanto::Nyra::PopupSystem::WaysOut
