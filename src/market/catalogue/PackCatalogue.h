#pragma once

#include "market/catalogue/MarketPackModel.h"

namespace Com::Pelvanto::Nyra::Market {

struct MarketPrefs;
struct UserAttributesData;

/// The packs of the market's tabs, with their states and countdowns. MarketManager drives it.
class PackCatalogue {
public:
    /// `onExpired` is called when a countdown has run out.
    PackCatalogue(MarketPrefs& prefs, std::function<void()> onExpired);

    const std::vector<std::shared_ptr<MarketPackModel>>& Packs() const { return packs; }
    /// Null when there is none.
    std::shared_ptr<MarketPackModel> Find(std::string_view storeId) const;
    const Observable<bool>& HasLimitedPromotion() const { return hasLimitedPromotion; }
    const Subject<>& OnRefresh() const { return onRefresh; }

    void Replace(const std::vector<MarketPackModel>& newPacks);
    /// Decides every pack's state afresh, saves the record and publishes OnRefresh.
    void Process();
    void StartPack(std::string_view storeId);
    /// Notes whose conditions hold for this player. Gives whether the packs need processing.
    bool Target(const UserAttributesData& profile);

private:
    void Process(MarketPackModel& pack);

    MarketPrefs& prefs;
    std::function<void()> onExpired;
    std::vector<std::shared_ptr<MarketPackModel>> packs;
    Observable<bool> hasLimitedPromotion{false};
    Subject<> onRefresh;
};

} // namespace Com::Pelvanto::Nyra::Market
