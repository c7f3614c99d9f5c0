#pragma once

#include "market/packs/PackSeller.h"

namespace Com::Pelvanto::Nyra::Market {

/// One pack of an offer. It sells only while the offer's rules allow, and a free pack costs no video.
class BaseOfferView : public PackSeller {
public:
    using Callback = std::function<Task<>()>;

    void Describe(Fields& fields) override;

    /// `onPurchase` runs after the pack has been granted, while taps are still blocked.
    void Initialize(PackOrder packOrder, std::string popupName, Callback onPurchase);
    /// Hides the view until the next Initialize.
    void Dispose();
    /// Shows whether the pack can be bought.
    virtual void Refresh();

    bool CanBuy() const;
    using PackSeller::IsSelling;

protected:
    /// Shows the pack's contents.
    virtual void SetAmount(const MarketPackModel& pack) = 0;
    const MarketPackModel& Pack() const { return order.pack; }

private:
    void BuyClick();
    Task<Payment> BuyFree(PackOrder chosen) override;
    Vec3 GetCurrencyPosition(Economy::CurrencyType currency) const override;
    Task<> OnSold() override;

    PackOrder order;
    Callback afterPurchase;
    Lifetime shown;
};

} // namespace Com::Pelvanto::Nyra::Market
