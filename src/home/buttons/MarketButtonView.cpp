/*
 * Passes the market's limited promotion flag on to the badge, with a subscription that the base
 * class sets up at start through Initialize.
 */
#include "home/buttons/MarketButtonView.h"

#include "market/MarketManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(MarketButtonView)

void MarketButtonView::Inject(Container& services) {
    services.Fill(marketManager);
}

void MarketButtonView::Initialize() {
    marketManager->HasLimitedPromotion().Subscribe(*this, [this](bool onSale) { SetHasNotification(onSale); });
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
