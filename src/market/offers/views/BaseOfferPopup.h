#pragma once

#include "market/catalogue/OfferModel.h"
#include "ui/popups/BasePopupExtended.h"

namespace Platform {
class Label;
}
namespace Revizidur::LanguageSystem {
class ILanguageController;
}
namespace Com::Pelvanto::Nyra::UI {
class MarketTimerView;
}

namespace Com::Pelvanto::Nyra::Market {

class BaseOfferView;
class MarketManager;

/// Shows the packs of the argument "offerModel" (an OfferPtr; by default the running offer), and follows that offer
/// until it ends. What a purchase does to the offer is decided by OfferRotation.
class BaseOfferPopup : public PopupSystem::BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnClosed() override;

protected:
    /// After a pack has been granted. Closes the popup when the offer is over.
    virtual Task<> OnPurchase();
    /// Whether the offer that the popup opened with is still the one that runs.
    bool IsRunning() const;
    void ShowEnd() const;

    OfferPtr offerModel;
    std::vector<Ref<BaseOfferView>> offerViews;
    Service<MarketManager> marketManager;

private:
    void ShowPacks();
    void CheckOffer();

    Ref<UI::MarketTimerView> timerView;
    Ref<Label> title;
    /// Shown once the offer is over.
    Ref<Node> endNote;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    std::optional<int> turn;
};

} // namespace Com::Pelvanto::Nyra::Market
