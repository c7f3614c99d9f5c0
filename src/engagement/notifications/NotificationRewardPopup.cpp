/*
 * Shows the gift of a push notification and hands it over on a click. The amounts come in as the
 * popup argument "currency", and Offer turns them into the reward items that the base popup works
 * with. A click on claim reports the step and then passes the rewards to the currency helper.
 * Inject has to run before that click, since it fills the helper.
 */
#include "core/analytics/AnalyticsConstants.h"
#include "core/util/OrderedMap.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/views/BaseClaimPopup.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace AnalyticsSystem::AnalyticsConstants;
using namespace Economy;

/// The gift of a push notification: the amounts in its "currency".
class NotificationRewardPopup final : public BaseClaimPopup {
public:
    void Inject(Container& services) override {
        BaseClaimPopup::Inject(services);
        services.Fill(currencyHelper);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        // The base finishes its opening first, so the event is sent only when that is done.
        co_await BaseClaimPopup::OnOpening(args);
        LogEvent(AnalyticsWaitingUserInput);
    }

private:
    static constexpr double PauseAfterGrant = 0.6;

    std::vector<RewardItem> Offer(const PopupSystem::PopupArgs& args) override {
        std::vector<RewardItem> gifts;
        for (const auto& [currency, amount] : args.GetOr<Util::OrderedMap<CurrencyType, int>>("currency")) {
            gifts.push_back({currency, static_cast<float>(amount)});
        }
        return gifts;
    }

    void ClaimClick() override {
        LogEvent(AnalyticsClaim);
        Claim(currencyHelper->Owe(rewards, AnalyticsNotification), PauseAfterGrant);
    }

    Service<CurrencyHelper> currencyHelper;
};

NYRA_COMPONENT(NotificationRewardPopup)

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
