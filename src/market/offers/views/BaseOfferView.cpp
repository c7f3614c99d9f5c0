/*
 * Shows one pack of an offer and sells it while the rotation says that its step is on sale.
 * Initialize stores the order and the callback, Refresh updates whether it can be bought, and a
 * click passes the order on to be sold. Dispose returns the view to an empty, hidden state for
 * reuse.
 */
#include "market/offers/views/BaseOfferView.h"

#include "market/MarketManager.h"
#include "market/checkout/PackCheckout.h"
#include "market/offers/views/BigIconView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

void BaseOfferView::Describe(Fields& fields) {
    PackSeller::Describe(fields);
    fields.Action("BuyClick", [this] { BuyClick(); });
}

void BaseOfferView::Initialize(PackOrder packOrder, std::string popupName, Callback onPurchase) {
    order = std::move(packOrder);
    popup = std::move(popupName);
    afterPurchase = std::move(onPurchase);
    SetActive(true);
    SetPrice(order.pack, shown);
    SetAmount(order.pack);
}

void BaseOfferView::Dispose() {
    shown.Reset();
    order = PackOrder();
    afterPurchase = nullptr;
    SetActive(false);
}

void BaseOfferView::Refresh() {
    SetBuyable(CanBuy());
}

bool BaseOfferView::CanBuy() const {
    return order.step && marketManager->Rotation().IsOnSale(order.pack, *order.step);
}

void BaseOfferView::BuyClick() {
    // Asked again at the click, since the offer may have moved on since the last Refresh.
    if (CanBuy()) {
        Sell(order);
    }
}

Task<Payment> BaseOfferView::BuyFree(PackOrder chosen) {
    co_return checkout->Give(std::move(chosen));
}

Vec3 BaseOfferView::GetCurrencyPosition(Economy::CurrencyType currency) const {
    const std::vector<BigIconView*> icons = GetNode().GetAllInChildren<BigIconView>();
    const auto icon = std::ranges::find(icons, currency, &BigIconView::Currency);
    // Without an icon for the currency, the view's own position serves.
    return (icon != icons.end() ? (*icon)->GetNode() : GetNode()).Position();
}

Task<> BaseOfferView::OnSold() {
    // A copy is called, because the callback may close the popup, and Dispose then clears
    // `afterPurchase` while the call is still running.
    return afterPurchase ? auto(afterPurchase)() : Task<>();
}

} // namespace Com::Pelvanto::Nyra::Market
