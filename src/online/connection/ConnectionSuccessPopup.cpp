/*
 * Turns the contents of one market pack into rewards and, when they are claimed, buys that pack
 * through a debt in the ledger. Offer lists what the pack holds, while ClaimClick looks the pack
 * up again and goes on only if it can still be bought. Otherwise a warning opens, and its callback
 * closes this popup.
 */
#include "core/util/ProjectConstants.h"
#include "economy/debts/DebtLedger.h"
#include "economy/views/BaseClaimPopup.h"
#include "market/MarketManager.h"
#include "market/catalogue/PackIds.h"
#include "market/checkout/PackOrder.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using namespace Economy;
using namespace PopupSystem;

/// Congratulates the player on connecting Facebook, with a pack that the market gives away once.
class ConnectionSuccessPopup final : public BaseClaimPopup {
public:
    void Inject(Container& services) override {
        BaseClaimPopup::Inject(services);
        services.Fill(marketManager, debts);
    }

private:
    static constexpr double PauseAfterGrant = 0.6;

    Market::PackPtr Pack() const {
        return marketManager->GetMarketPack(
            Util::Constants::ProjectConstants::GetStoreId(Market::PackIds::FacebookReward));
    }

    std::vector<RewardItem> Offer(const PopupArgs& /*args*/) override {
        std::vector<RewardItem> items;
        for (const Market::PackPtr pack = Pack(); const auto& item : pack->marketItems) {
            items.push_back({item.currency, static_cast<float>(item.amount)});
        }
        return items;
    }

    void ClaimClick() override {
        // Looked up again instead of being kept from Offer, so that the state tested is the
        // market's at the moment of the click.
        const Market::PackPtr pack = Pack();
        if (pack->packState != Market::PackState::CanBuy) {
            OpenRewardFailed();
            return;
        }
        // The debt captures the market manager by reference and an order of its own, but nothing
        // of the popup. The manager must therefore outlive the debt, while the popup need not.
        Claim(debts->Owe([&market = *marketManager, order = Market::PackOrder(*pack)] { market.OnPurchase(order); }),
              PauseAfterGrant);
    }

    void OpenRewardFailed() {
        OpenWarning(*popupController, WarningProperties::Information(
                                          "facebookRewardOnceTitle", "facebookRewardOnceDescription",
                                          "Facebook reward only once.", WhileOpen().Guard([this] { ClosePopup(); })))
            .Forget();
    }

    Service<Market::MarketManager> marketManager;
    Service<DebtLedger> debts;
};

NYRA_COMPONENT(ConnectionSuccessPopup)

} // namespace Com::Pelvanto::Nyra::LiveSystem
