#include "engagement/prompts/PromptChain.h"

#include "core/util/ScriptableConfiguration.h"
#include "engagement/prompts/DailyRewardPromptManager.h"
#include "engagement/prompts/FacebookPromptManager.h"
#include "engagement/prompts/FollowUsPromptManager.h"
#include "engagement/prompts/GiftPromptManager.h"
#include "engagement/prompts/NotificationPromptManager.h"
#include "engagement/prompts/PromotionManager.h"
#include "engagement/prompts/RatePromptManager.h"
#include "engagement/survey/SurveyPromptManager.h"
#include "platform/inject/Container.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

void PromptChain::Install(Container& container) {
    Util::Singleton::BindConfiguration<SurveyData>(container);
    container.Bind<NotificationPromptManager>();
    container.Bind<FacebookPromptManager>();
    container.Bind<DailyRewardPromptManager>();
    container.Bind<RatePromptManager>();
    container.Bind<GiftPromptManager>();
    container.Bind<FollowUsPromptManager>();
    container.Bind<SurveyPromptManager>();
    container.Bind<PromotionManager>();
    container.Bind<PromptChain>();
}

Task<> PromptChain::Run(Lifetime& /*owner*/, Manager::DashboardOpenStatus status) {
    const bool hasPlayed = status != Manager::DashboardOpenStatus::JustOpened;
    const bool fromChallenge = status == Manager::DashboardOpenStatus::FromDailyChallenge;

    co_await services.Get<GiftPromptManager>().ShowGift();
    const bool prompted =
        co_await services.Get<DailyRewardPromptManager>().ShowDailyPopup() ||
        (hasPlayed && !fromChallenge && co_await services.Get<NotificationPromptManager>().ShowNotificationPrompt()) ||
        co_await services.Get<FacebookPromptManager>().ShowFacebookPromptAsync() ||
        co_await services.Get<FollowUsPromptManager>().ShowFollowUsPromptAsync() ||
        (hasPlayed && co_await services.Get<RatePromptManager>().ShowRatePopup()) ||
        (hasPlayed && co_await services.Get<SurveyPromptManager>().ShowSurveyPopupQueue());
    if (!prompted) {
        co_await services.Get<PromotionManager>().ShowPromotionPopup();
    }
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
