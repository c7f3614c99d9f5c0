#pragma once

#include "market/catalogue/OfferModel.h"
#include "platform/async/Task.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::Market {
class MarketManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Shows the best promoted pack or the running offer, once a run. What it says follows the market's refreshes.
class PromotionManager final : public Owner {
public:
    PromotionManager(Market::MarketManager& marketManager, Revizidur::PopupSystem::IPopupController& popupController,
                     const LevelSystem::ILevelSystemController& levelSystemController,
                     const Manager::GameManager& gameManager);

    /// The promoted pack of the lowest order that can be bought or offered; null when there is none.
    const Market::PackPtr& FirstPack() const { return firstPack; }
    const Market::OfferPtr& CurrentOffer() const { return currentOffer; }

    void Refresh();

    /// The step of the prompt chain. Gives whether it had something to show.
    Task<bool> ShowPromotionPopup();
    /// Queues the popup for the kind of the running offer, if it has one.
    Task<> ShowOfferPopup();

private:
    bool IsOfferDue() const;
    Task<> ShowFirstPack();

    Market::MarketManager& marketManager;
    Revizidur::PopupSystem::IPopupController& popupController;
    const LevelSystem::ILevelSystemController& levelSystemController;
    const Manager::GameManager& gameManager;
    Market::PackPtr firstPack;
    Market::OfferPtr currentOffer;
    bool isShowed = false;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
