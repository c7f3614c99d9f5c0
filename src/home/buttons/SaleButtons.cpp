/*
 * Shows a button with a countdown while its subclass reports an entry, and hides it otherwise.
 * SaleButton runs the check at creation and after each refresh; the subclasses supply the refresh
 * event, the entry and the popup.
 */
#include "home/buttons/SaleButtons.h"

#include "engagement/prompts/PromotionManager.h"
#include "market/MarketManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "ui/bars/MarketTimerView.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(OfferButtonView)
NYRA_COMPONENT(PromotionButtonView)

void SaleButton::Describe(Fields& fields) {
    fields.Required("timer", timer);
    fields.Action("Click", [this] {
        // The entry may have gone since the last check, so a tap asks again.
        // PromotionButtonView::OpenPopup relies on this, as it uses the first pack without a null
        // test.
        if (OnSale() != nullptr) {
            OpenPopup();
        }
    });
}

void SaleButton::Inject(Container& services) {
    services.Fill(marketManager, promotionManager, popupController);
}

// The check can deactivate the button, and the subscription is what brings it back at a later
// refresh.
void SaleButton::OnCreate() {
    CheckOffer().Forget();
    Refreshed().Subscribe(*this, [this] { CheckOffer().Forget(); });
}

Task<> SaleButton::CheckOffer() {
    // The promotion manager hears of the same refresh, and must have had its turn.
    co_await Yield(Phase::LastPostLateUpdate);
    const Market::MarketEntry* entry = OnSale();
    // Without an entry the timer is given null, so it does not keep the time of an earlier one.
    timer->Set(entry != nullptr ? entry->CalculatedTimeLeft() : nullptr);
    SetActive(entry != nullptr);
}

const Subject<>& OfferButtonView::Refreshed() const {
    return marketManager->OnRefreshOffer();
}

const Market::MarketEntry* OfferButtonView::OnSale() const {
    return promotionManager->CurrentOffer().get();
}

void OfferButtonView::OpenPopup() const {
    promotionManager->ShowOfferPopup().Forget();
}

const Subject<>& PromotionButtonView::Refreshed() const {
    return marketManager->OnRefresh();
}

const Market::MarketEntry* PromotionButtonView::OnSale() const {
    const Market::PackPtr& pack = promotionManager->FirstPack();
    // A pack in any state but CanBuy counts as no sale, which hides the button just as a missing
    // pack does.
    return pack && pack->packState == Market::PackState::CanBuy ? pack.get() : nullptr;
}

void PromotionButtonView::OpenPopup() const {
    popupController->OpenTop(PopupSystem::PopupConstants::PromotionPopup,
                             {{"storeId", promotionManager->FirstPack()->ProcessedStoreId()}});
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
