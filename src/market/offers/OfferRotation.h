#pragma once

#include "market/catalogue/OfferModel.h"
#include "market/offers/OfferStep.h"
#include "platform/async/DateTime.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
struct RemoteConfig;
}

namespace Com::Pelvanto::Nyra::Market {

struct MarketPrefs;

/// Runs one offer at a time, with a pause after each: the first offer once, then the others round and round. It also
/// knows how far the player has come in the running offer. MarketManager drives it.
class OfferRotation {
public:
    /// `onExpired` is called when the running offer's countdown has run out.
    OfferRotation(MarketPrefs& prefs, const LiveSystem::RemoteConfig& config, std::function<void()> onExpired);

    const std::vector<std::shared_ptr<OfferModel>>& Offers() const { return offers; }
    /// Null in a pause.
    OfferPtr Current() const { return current; }
    /// Tells one run of an offer from every other, and stays the same when a new list replaces the offer's model.
    std::optional<int> Turn() const;
    const Subject<>& OnRefresh() const { return onRefresh; }

    /// The pack of a rolling offer that is next.
    int CurrentPack() const;
    /// Whether a pack of a choose-your-offer has been bought in its latest run.
    bool IsBought(const MarketPackModel& pack) const;
    /// Whether the pack is that step of the running offer, and the offer's rules let it be bought now.
    bool IsOnSale(const MarketPackModel& pack, OfferStep step) const;

    void Replace(std::vector<OfferModel> newOffers);
    /// Resumes, ends or starts an offer as the dates say, and publishes OnRefresh.
    void Process();
    /// Moves the offer on, or ends it when it is bought out. Nothing for a step that is not on sale. Process follows.
    void RecordPurchase(const MarketPackModel& pack, OfferStep step);

private:
    std::shared_ptr<OfferModel> OfferAt(int index) const;
    void ProcessOffer();
    void SetOffer(DateTime now);
    void Run(std::shared_ptr<OfferModel> offer, std::int64_t milliseconds);
    void CompleteOffer();
    void EndTurn();
    bool IsChoiceUsedUp() const;

    MarketPrefs& prefs;
    const LiveSystem::RemoteConfig& config;
    std::function<void()> onExpired;
    std::vector<std::shared_ptr<OfferModel>> offers;
    std::shared_ptr<OfferModel> current;
    Subject<> onRefresh;
};

} // namespace Com::Pelvanto::Nyra::Market
