#include "economy/boxes/BoxMarketWarning.h"

#include "core/boot/GameManager.h"
#include "platform/async/Wait.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace PopupSystem;
using Revizidur::PopupSystem::IPopupController;

namespace {

constexpr int BoxTab = 3;
constexpr double TabChangeTime = 0.2;

Task<> BoxMarket(IPopupController& popupController) {
    co_await popupController.CloseAsync();
    popupController.OpenTop(PopupConstants::MarketPopup, {{"market", BoxTab}});
}

Task<> ContinueStory(IPopupController& popupController, Manager::GameManager& gameManager) {
    gameManager.BlockAllClick().Set(true);
    popupController.CloseAll();
    gameManager.OpenStory();
    co_await Delay(TabChangeTime);
    gameManager.BlockAllClick().Set(false);
}

} // namespace

void BoxMarketWarning::Open(IPopupController& popupController, Manager::GameManager& gameManager) const {
    const WarningButton market{.buttonType = WarningButtonType::Orange,
                               .action = [&] { BoxMarket(popupController).OwnedBy(gameManager); },
                               .icon = "MarketIcon",
                               .tag = "market"};
    const WarningButton story{.buttonType = WarningButtonType::Orange,
                              .action = [&] { ContinueStory(popupController, gameManager).Forget(); },
                              .tag = "continue"};
    const WarningButton close{.action = [&] { popupController.Close(); }};
    OpenWarning(popupController, {.reason = reason,
                                  .titleTag = titleTag,
                                  .descriptionTag = descriptionTag,
                                  .autoClose = false,
                                  .buttons = {market, story, close}})
        .Forget();
}

} // namespace Com::Pelvanto::Nyra::Economy
