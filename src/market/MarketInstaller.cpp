/*
 * Registers the market's configurations and classes with the container. MarketManager also takes
 * the remote configuration, currency and analytics services, which have to be bound elsewhere.
 */
#include "market/MarketInstaller.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/util/ScriptableConfiguration.h"
#include "market/MarketManager.h"
#include "market/catalogue/ContainerData.h"
#include "market/catalogue/LiveMarketManager.h"
#include "market/checkout/PackCheckout.h"
#include "market/targeting/UserAttributesController.h"

namespace Com::Pelvanto::Nyra::Market::MarketInstaller {

void Install(Container& container) {
    // MarketManager takes both configurations by reference, as the built-in packs and offers.
    Util::Singleton::BindConfiguration<MarketContainerData>(container);
    Util::Singleton::BindConfiguration<OfferContainerData>(container);
    container.Bind<LiveMarketManager>();
    container.Bind<UserAttributesController>();
    container.Bind<MarketManager>();
    container.Bind<StorePayments>();
    container.Bind<PackCheckout>();
}

} // namespace Com::Pelvanto::Nyra::Market::MarketInstaller
