#pragma once

#include "home/buttons/BaseNotificationButton.h"
#include "platform/inject/Service.h"

namespace Com::Pelvanto::Nyra::Market {
class MarketManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// Lights the market button's badge while a limited pack is on sale.
class MarketButtonView final : public BaseNotificationButton {
public:
    void Inject(Container& services) override;

private:
    void Initialize() override;

    Service<Market::MarketManager> marketManager;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
