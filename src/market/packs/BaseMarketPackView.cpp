/*
 * Keeps a tile in step with its pack and starts the sale when the pack is bought. Redrawing goes
 * through ResetData, which is reached from Initialize, OnEnable, OnSold and the market's events,
 * and which ends in the subclass's ResetDataAdditional. The subscriptions live in `shown`, which
 * is emptied on each redraw so that they do not pile up.
 */
#include "market/packs/BaseMarketPackView.h"

#include "core/config/AdsUtility.h"
#include "market/MarketManager.h"
#include "market/packs/DiscountView.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "ui/bars/MarketTimerView.h"

namespace Com::Pelvanto::Nyra::Market {

namespace {

/// Long enough for the other pack's sale to end.
constexpr double ManualResetDelay = 2.4;

} // namespace

void BaseMarketPackView::Describe(Fields& fields) {
    PackSeller::Describe(fields);
    // A template may go without these, which is why ShowBadges tests each reference before using
    // it.
    fields.Optional("autoDisable", autoDisable);
    fields.Optional("manuelReset", manuelReset);
    fields.Optional("firstTimePurchase", firstTimePurchase);
    fields.Optional("discountView", discountView);
    fields.Optional("timerView", timerView);
    fields.Action("BuyProduct", [this] { BuyProduct(); });
}

void BaseMarketPackView::Initialize(std::string_view packId, std::string_view popupName) {
    storeId = packId;
    popup = popupName;
    // This must be set before ResetData, which otherwise returns at once.
    isInitialized = true;
    ResetData();
}

void BaseMarketPackView::ClearDisposable() {
    isInitialized = false;
    shown.Reset();
}

bool BaseMarketPackView::CanBuy() const {
    const PackPtr pack = marketManager->GetMarketPack(storeId);
    // A waiting pack keeps its tile, but ResetData marks it as buyable only in the CanBuy state.
    return pack->isActive && (pack->packState == PackState::CanBuy || pack->packState == PackState::Waiting);
}

void BaseMarketPackView::BuyProduct() {
    // The order is looked up and its state tested at the moment of the tap, because the tile may
    // lag behind the market, above all with manuelReset.
    const auto order = marketManager->FindOrder(storeId);
    if (order && order->pack.isActive && order->pack.packState == PackState::CanBuy) {
        Sell(*order);
    }
}

void BaseMarketPackView::OnEnable() {
    ResetData();
}

Task<> BaseMarketPackView::OnSold() {
    ResetData();
    return {};
}

void BaseMarketPackView::ResetData() {
    if (!isInitialized) {
        return;
    }
    const bool canBuy = CanBuy();
    if (canBuy || autoDisable) {
        // This may refresh too, by way of OnEnable, so the subscriptions are replaced after it.
        SetActive(canBuy);
    }
    shown.Reset();
    const PackPtr pack = marketManager->GetMarketPack(storeId);
    SetBuyable(canBuy && pack->packState == PackState::CanBuy);
    // A pack that is not on show is not followed, so the tile then waits for Initialize, OnEnable
    // or OnSold.
    if (canBuy) {
        FollowMarket(*pack);
        SetPrice(*pack, shown);
        ShowBadges(*pack);
        ResetDataAdditional(*pack);
    }
}

void BaseMarketPackView::FollowMarket(const MarketPackModel& pack) {
    const auto refresh = [this] { ResetData(); };
    if (!manuelReset) {
        marketManager->OnRefresh().Subscribe(shown, refresh);
        marketManager->OnRefreshOffer().Subscribe(shown, refresh);
    } else if (pack.IsStorePack()) {
        // The tile's own purchase is redrawn through OnSold, so only other packs start the delay.
        // The timer belongs to `shown`, so an earlier redraw ends it.
        purchaseController->OnPurchase().Subscribe(shown, [this, refresh](const std::string& boughtId) {
            if (boughtId != storeId) {
                After(shown, ManualResetDelay, Clock::Unscaled, refresh);
            }
        });
    }
}

void BaseMarketPackView::ShowBadges(const MarketPackModel& pack) {
    if (firstTimePurchase) {
        firstTimePurchase->SetActive(pack.IsStorePack() && marketManager->IsFirstPurchased() &&
                                     !Util::AdsUtility::HasNoAds());
    }
    if (discountView) {
        discountView->Set(pack.discount);
    }
    if (timerView) {
        // This compares addresses, not ids, so the pack must be passed on as the market's own
        // object and never as a copy. An offer's pack counts down with the offer, and any other
        // pack by its own time.
        const bool isOfOffer = marketManager->GetOfferPack(storeId).get() == &pack;
        timerView->Set(isOfOffer ? marketManager->CurrentOffer()->CalculatedTimeLeft() : pack.CalculatedTimeLeft());
    }
}

} // namespace Com::Pelvanto::Nyra::Market
