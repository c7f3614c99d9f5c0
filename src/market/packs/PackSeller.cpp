/*
 * Carries a pack from its price label to a finished sale. Sell admits one order at a time and
 * starts RunSale, which takes the payment in gold, by video or through the store, depending on the
 * pack type. Once paid, the sale is logged, the contents fly to the top bar, the payment is
 * settled, and OnSold takes over after a short pause. An empty payment ends the run before any of
 * these steps.
 */
#include "market/packs/PackSeller.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/flow/GameManager.h"
#include "core/util/Raise.h"
#include "market/MarketManager.h"
#include "market/checkout/PackCheckout.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"
#include "ui/animation/BaseTweener.h"
#include "ui/topbar/TopCanvas.h"
#include "ui/topbar/flights/AddAnimation.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace AnalyticsSystem;

namespace {

constexpr double PauseAfterGrant = 0.2;

} // namespace

void PackSeller::Describe(Fields& fields) {
    fields.Required("priceText", priceText);
    fields.Required("buyButton", buyButton);
    // Required even for packs that are not sold for gold, because SetPrice switches it on or off
    // for every pack.
    fields.Required("goldIcon", goldIcon);
    fields.Optional("freeIcon", freeIcon);
    fields.Optional("goldAnimator", goldAnimator);
}

void PackSeller::Inject(Container& services) {
    services.Fill(marketManager, checkout, purchaseController, languageController, gameManager, topCanvas,
                  analyticsManager, soundController);
}

void PackSeller::SetPrice(const MarketPackModel& pack, Lifetime& shown) {
    goldIcon->SetActive(pack.marketPackType == MarketPackType::Gold);
    if (freeIcon) {
        freeIcon->SetActive(pack.marketPackType == MarketPackType::Free);
    }
    if (pack.IsStorePack()) {
        // The store id is captured by value, so the callback does not rely on `pack` outliving
        // this call. It asks for the price afresh and gets "-" while the store is not initialised
        // or does not know the product.
        purchaseController->IsInitialized().Subscribe(shown, [this, storeId = pack.ProcessedStoreId()] {
            priceText->SetText(purchaseController->GetProductPrice(storeId, "-"));
        });
    } else if (pack.marketPackType == MarketPackType::Gold) {
        priceText->SetText(LanguageSystem::NumberExtension::FormatFloat(pack.price, 0));
    } else {
        priceText->SetText(languageController->GetText("free"));
    }
}

void PackSeller::SetBuyable(bool isBuyable) const {
    buyButton->SetInteractable(isBuyable);
}

void PackSeller::Sell(PackOrder order) {
    // A tap during a running sale is dropped. `sale` keeps the task so that IsSelling can tell
    // when it has ended.
    if (!IsSelling()) {
        soundController->PlaySound(SoundSystem::Sounds::Click);
        sale = RunSale(std::move(order));
        sale.Forget();
    }
}

Task<Payment> PackSeller::BuyFree(PackOrder order) {
    return checkout->BuyWithVideo(std::move(order));
}

Vec3 PackSeller::GetCurrencyPosition(Economy::CurrencyType /*currency*/) const {
    return GetNode().Position();
}

Task<> PackSeller::RunSale(PackOrder order) {
    // Lives as long as the coroutine, so the block also covers OnSold and ends on the early return
    // as well.
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    // Buy receives a copy, since order.pack is still needed below for the event and the flight.
    const Payment payment = co_await Buy(order);
    if (!payment) {
        co_return;
    }
    analyticsManager->LogEvent(AnalyticEvents::Buy, {{AnalyticEvents::StoreId, order.pack.ProcessedStoreId()},
                                                     {AnalyticEvents::Popup, popup}});
    co_await FlyItems(order.pack);
    payment->Settle();
    co_await Delay(PauseAfterGrant, Clock::Unscaled);
    co_await OnSold();
}

Task<Payment> PackSeller::Buy(PackOrder order) {
    switch (order.pack.marketPackType) {
    case MarketPackType::Gold:
        return BuyWithGold(std::move(order));
    case MarketPackType::Free:
        return BuyFree(std::move(order));
    default:
        return BuyWithStore(std::move(order));
    }
}

Task<Payment> PackSeller::BuyWithGold(PackOrder order) {
    // The gold is taken before the animation. An empty payment skips the animation and is returned
    // as it is, which stops RunSale.
    const Payment payment = checkout->BuyWithGold(order);
    if (payment) {
        const auto pulse = Guard([this] {
            if (goldAnimator) {
                goldAnimator->Play();
            }
        });
        co_await topCanvas->AnimateGold(ToInt(order.pack.price), goldIcon->Position(), pulse);
    }
    co_return payment;
}

Task<Payment> PackSeller::BuyWithStore(PackOrder order) {
    const Finally spinning = Util::Raise(gameManager->ShowSmallLoading());
    // Awaited here rather than returned as a task, because `spinning` would otherwise end before
    // the store has answered.
    co_return co_await checkout->BuyWithStore(order);
}

Task<> PackSeller::FlyItems(const MarketPackModel& pack) const {
    std::vector<Task<>> flights;
    for (const MarketItemModel& item : pack.marketItems) {
        // A currency without an animator gets no flight, and the remaining ones are awaited
        // together.
        if (TopBar::AddAnimation* flight = topCanvas->GetBuyAnimator(item.currency)) {
            flights.push_back(flight->Animate(item.currency, item.amount, GetCurrencyPosition(item.currency)));
        }
    }
    return WhenAll(std::move(flights));
}

} // namespace Com::Pelvanto::Nyra::Market
