#pragma once

#include "engagement/prompts/BasePromptPopup.h"

namespace Platform {
class ParticleSystem;
}
namespace Revizidur::PurchaseSystem {
class IPurchaseController;
}

namespace Com::Pelvanto::Nyra::Market {

class CustomPromotionLayout;

/// Shows the pack of the argument "storeId" on a large card, and closes when it has been bought in the store.
class PromotionPopup final : public Dashboard::Prompt::BasePromptPopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnOpened(PopupSystem::PopupArgs args) override;
    Task<> PlayOpenAnimation() override;
    Task<> PlayCloseAnimation() override;
    Task<> OnClosed() override;
    void CloseClick() override;

private:
    CustomPromotionLayout& FindLayout() const;
    void HideLayouts() const;
    void FollowStore();
    Task<> OnPurchase(Lifetime& opening);
    std::string ReportedName() const override { return "PromotionPopup_" + storeId; }

    std::vector<Ref<CustomPromotionLayout>> layouts;
    Ref<ParticleSystem> particle;
    Ref<Node> callToAction;
    Service<Revizidur::PurchaseSystem::IPurchaseController> purchaseController;
    std::string storeId;
};

} // namespace Com::Pelvanto::Nyra::Market
