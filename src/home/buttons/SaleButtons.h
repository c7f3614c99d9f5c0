#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {
class PromotionManager;
}

namespace Com::Pelvanto::Nyra::Market {
class MarketManager;
}

namespace Com::Pelvanto::Nyra::UI {
class MarketTimerView;
}

namespace Com::Pelvanto::Nyra::Market {
struct MarketEntry;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// A button that is there, with a countdown, only while something is on sale.
class SaleButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    virtual const Subject<>& Refreshed() const = 0;
    /// Null while there is nothing to show.
    virtual const Market::MarketEntry* OnSale() const = 0;
    virtual void OpenPopup() const = 0;

    Service<Market::MarketManager> marketManager;
    Service<Prompt::PromotionManager> promotionManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;

private:
    void OnCreate() override;
    Task<> CheckOffer();

    Ref<Nyra::UI::MarketTimerView> timer;
};

/// Leads to the running offer.
class OfferButtonView final : public SaleButton {
    const Subject<>& Refreshed() const override;
    const Market::MarketEntry* OnSale() const override;
    void OpenPopup() const override;
};

/// Leads to the promoted pack.
class PromotionButtonView final : public SaleButton {
    const Subject<>& Refreshed() const override;
    const Market::MarketEntry* OnSale() const override;
    void OpenPopup() const override;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
