#pragma once

#include "market/catalogue/OfferModel.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

namespace Com::Pelvanto::Nyra::Backend {
class FirebaseWrapper;
enum class FirebaseStatus;
} // namespace Com::Pelvanto::Nyra::Backend

namespace Com::Pelvanto::Nyra::Market {

/// The reply of the cloud function "getNyraMarket".
struct LiveMarket {
    std::vector<MarketPackModel> market;
    std::vector<OfferModel> offers;
    std::vector<std::string> promotionIds;

    /// Throws when a member is missing or does not fit.
    static LiveMarket Read(const Json& reply);
};

/// Fetches the catalogue from the backend, and keeps trying until it has both packs and offers.
class LiveMarketManager final : public Owner {
public:
    explicit LiveMarketManager(Backend::FirebaseWrapper& firebaseWrapper);

    /// Empty until a reply has brought some.
    const Observable<std::vector<MarketPackModel>>& Packs() const { return packs; }
    const Observable<std::vector<OfferModel>>& Offers() const { return offers; }
    const std::vector<std::string>& PromotionIds() const { return promotionIds; }

    /// Turns true after the first attempt, however it ended.
    const Observable<bool>& IsReady() const { return isReady; }

    /// One more attempt, if the backend is ready.
    void Refresh();

private:
    void OnBackendStatus(Backend::FirebaseStatus status);
    Task<bool> GetMarket();
    bool Publish(LiveMarket reply);

    Backend::FirebaseWrapper& firebaseWrapper;
    Observable<std::vector<MarketPackModel>> packs;
    Observable<std::vector<OfferModel>> offers;
    std::vector<std::string> promotionIds;
    Observable<bool> isReady;
};

} // namespace Com::Pelvanto::Nyra::Market
