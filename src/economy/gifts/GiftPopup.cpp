#include "core/analytics/AnalyticsConstants.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/views/BaseClaimPopup.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem::AnalyticsConstants;

namespace {

/// How long the top bar is given to count a gift up.
constexpr double CountingTime = 1.5;

bool ChangesACounter(const RewardItem& gift) {
    using enum CurrencyType;
    return std::ranges::count(std::array{Gold, Energy, Hint, Star, DoubleGold, UnlimitedEnergy, UnlimitedHint},
                              gift.currency) > 0;
}

} // namespace

/// The game's own gift: the "items" that it is opened with, of which there is at least one.
class GiftPopup final : public BaseClaimPopup {
public:
    void Inject(Container& services) override {
        BaseClaimPopup::Inject(services);
        services.Fill(currencyHelper);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BaseClaimPopup::OnOpening(args);
        PushLayout(TopBar::TopCanvasViewLayout::None);
        LogEvent(AnalyticsWaitingUserInput);
    }

private:
    std::vector<RewardItem> Offer(const PopupSystem::PopupArgs& args) override {
        return args.Get<std::vector<RewardItem>>("items");
    }

    void ClaimClick() override {
        LogEvent(AnalyticsClaim);
        Claim(currencyHelper->Owe(rewards, AnalyticsGift),
              std::ranges::any_of(rewards, ChangesACounter) ? CountingTime : 0);
    }

    std::string ReportedName() const override { return fmt::format("{}_{}", PopupKey(), rewards.at(0).currency); }

    Service<CurrencyHelper> currencyHelper;
};

NYRA_COMPONENT(GiftPopup)

} // namespace Com::Pelvanto::Nyra::Economy
