#pragma once

#include "market/packs/PackSeller.h"

namespace Com::Pelvanto::Nyra::UI {
class MarketTimerView;
}

namespace Com::Pelvanto::Nyra::Market {

class DiscountView;

/// The tile of one pack. It follows the pack's state and sells it; subclasses show the contents.
class BaseMarketPackView : public PackSeller {
public:
    void Describe(Fields& fields) override;

    /// Binds the tile to a pack until ClearDisposable. `popupName` goes into the "Buy" event.
    void Initialize(std::string_view packId, std::string_view popupName);
    /// Stops following the market. A sale that is under way goes on.
    void ClearDisposable();

    /// Whether the pack is to be shown: on sale, or cooling down.
    bool CanBuy() const;
    /// The action of the buy button.
    void BuyProduct();

protected:
    void OnEnable() override;
    Task<> OnSold() override;
    /// Shows the contents. What it starts in `shown` ends at the next refresh.
    virtual void ResetDataAdditional(const MarketPackModel& pack) = 0;

    std::string storeId;
    Lifetime shown;

private:
    void ResetData();
    void FollowMarket(const MarketPackModel& pack);
    void ShowBadges(const MarketPackModel& pack);

    /// Whether the tile hides when its pack cannot be bought.
    bool autoDisable = true;
    /// Whether it ignores the market's refreshes, and catches up only a while after a purchase in the store.
    bool manuelReset = false;
    Ref<Node> firstTimePurchase;
    Ref<DiscountView> discountView;
    Ref<UI::MarketTimerView> timerView;
    bool isInitialized = false;
};

} // namespace Com::Pelvanto::Nyra::Market
