/*
 * Fetches packs, offers and promotion ids from a cloud function once the backend is ready, and
 * publishes them to subscribers. A change of backend status starts a back-off loop around
 * GetMarket, which reads the reply and hands it to Publish; the loop goes on until an attempt
 * gives true. Refresh makes a single attempt outside that loop.
 */
#include "market/catalogue/LiveMarketManager.h"

#include "BuildSettings.h"
#include "core/util/BackoffFunction.h"
#include "core/util/JsonExtensions.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/ProjectConstants.h"
#include "online/backend/FirebaseFunctionsWrapper.h"
#include "online/backend/FirebaseWrapper.h"

namespace Com::Pelvanto::Nyra::Market {

using Backend::FirebaseStatus;
using Revizidur::JsonHelper::JsonExtensions::FromValue;

LiveMarket LiveMarket::Read(const Json& reply) {
    return {FromValue<std::vector<MarketPackModel>>(reply.at("market")),
            FromValue<std::vector<OfferModel>>(reply.at("offers")),
            FromValue<std::vector<std::string>>(reply.at("promotionIds"))};
}

LiveMarketManager::LiveMarketManager(Backend::FirebaseWrapper& firebaseWrapper) : firebaseWrapper(firebaseWrapper) {
    firebaseWrapper.Status().Subscribe(*this, [this](FirebaseStatus status) { OnBackendStatus(status); });
}

void LiveMarketManager::Refresh() {
    if (firebaseWrapper.Status().Value() == FirebaseStatus::Ready) {
        // The result is dropped, so an incomplete reply is not followed by another attempt from
        // here.
        GetMarket().Forget();
    }
}

void LiveMarketManager::OnBackendStatus(FirebaseStatus status) {
    if (status == FirebaseStatus::Ready) {
        Util::Backoff::BackoffFunction::TryConnect([this](const auto&) { return GetMarket(); }).OwnedBy(*this);
    } else if (status == FirebaseStatus::Error) {
        // No fetch is made in this case, but whoever waits for the first attempt must still be
        // released.
        isReady.Set(true);
    }
}

Task<bool> LiveMarketManager::GetMarket() {
    const Json request = {{"version", BuildSettings::Version}};
    const std::optional<Json> reply = co_await firebaseWrapper.Functions().CallFunction("getNyraMarket", request);
    bool isComplete = false;
    try {
        // Read finishes before Publish begins, so a reply that does not fit throws while the
        // current lists are still untouched.
        isComplete = reply && Publish(LiveMarket::Read(*reply));
    } catch (const std::exception&) {
        PelvantoLogger::LogException(std::current_exception(), "getNyraMarket");
    }
    // Set after publishing, so that whoever waits for it finds the new lists in place.
    isReady.Set(true);
    co_return isComplete;
}

bool LiveMarketManager::Publish(LiveMarket reply) {
    // Worked out before the lists are moved away. With 12 packs and no offers, both lists are
    // still published, but the result is false and the back-off tries again.
    const bool isComplete = !reply.market.empty() && !reply.offers.empty();
    promotionIds.clear();
    for (const std::string& id : reply.promotionIds) {
        // Converted in the same way as a pack's ProcessedStoreId, so the two can be compared.
        promotionIds.push_back(Util::Constants::ProjectConstants::GetStoreId(id));
    }
    packs.SetAndNotify(std::move(reply.market));
    offers.SetAndNotify(std::move(reply.offers));
    return isComplete;
}

} // namespace Com::Pelvanto::Nyra::Market
