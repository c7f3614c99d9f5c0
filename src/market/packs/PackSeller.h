#pragma once

#include "market/checkout/StorePayments.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform
namespace Revizidur::AudioSystem {
class ISoundController2d;
}
namespace Revizidur::LanguageSystem {
class ILanguageController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}
namespace Com::Pelvanto::Nyra::UI::Animation {
class BaseTweener;
}

namespace Com::Pelvanto::Nyra::Market {

class PackCheckout;

/// A view with a price on a buy button. Every screen that sells a pack does so through this one flow, which no refresh
/// of the market disturbs, and which runs in unscaled time.
class PackSeller : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    /// Shows the price, and the store's as soon as it is known, for as long as `shown` lasts.
    void SetPrice(const MarketPackModel& pack, Lifetime& shown);
    void SetBuyable(bool isBuyable) const;

    /// Takes the payment, flies the contents to the top bar and grants them, with all taps blocked meanwhile.
    void Sell(PackOrder order);
    bool IsSelling() const { return !sale.IsDone(); }

    /// A video, unless overridden.
    virtual Task<Payment> BuyFree(PackOrder order);
    /// Where the flight of a currency starts, in the world.
    virtual Vec3 GetCurrencyPosition(Economy::CurrencyType currency) const;
    /// The last step of a sale, after the grant.
    virtual Task<> OnSold() = 0;

    /// The name of the popup that shows the view, for analytics.
    std::string popup;
    Service<MarketManager> marketManager;
    Service<PackCheckout> checkout;
    Service<Revizidur::PurchaseSystem::IPurchaseController> purchaseController;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;

private:
    Task<> RunSale(PackOrder order);
    Task<Payment> Buy(PackOrder order);
    Task<Payment> BuyWithGold(PackOrder order);
    Task<Payment> BuyWithStore(PackOrder order);
    Task<> FlyItems(const MarketPackModel& pack) const;

    Ref<Label> priceText;
    Ref<Button> buyButton;
    Ref<Node> freeIcon;
    Ref<Node> goldIcon;
    Ref<UI::Animation::BaseTweener> goldAnimator;
    Service<Manager::GameManager> gameManager;
    Service<TopBar::TopCanvas> topCanvas;
    Service<AnalyticsSystem::AnalyticsManager> analyticsManager;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Task<> sale;
};

} // namespace Com::Pelvanto::Nyra::Market
