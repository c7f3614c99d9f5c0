#include "core/analytics/AnalyticsConstants.h"
#include "core/config/PreferencesConstants.h"
#include "engagement/prompts/BasePromptPopup.h"
#include "engagement/prompts/RatePromptManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace AnalyticsSystem::AnalyticsConstants;

/// Asks the player to rate the game.
class ReviewPopup final : public BasePromptPopup {
public:
    void Describe(Fields& fields) override {
        BasePromptPopup::Describe(fields);
        fields.Action("OnButtonReviewClick", [this] { OnButtonReviewClick(); });
    }

    void Inject(Container& services) override {
        BasePromptPopup::Inject(services);
        services.Fill(ratePromptManager);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BasePromptPopup::OnOpening(args);
        BeginAttempt(Util::Constants::PreferencesConstants::RateUsAttemptPrefs);
    }

    void CloseClick() override {
        ClosePopup();
        LogEvent(AnalyticsLater);
    }

private:
    void OnButtonReviewClick() {
        ratePromptManager->ActivateInAppRating().Forget();
        LogEvent(AnalyticsOk);
        ClosePopup();
    }

    Service<RatePromptManager> ratePromptManager;
};

NYRA_COMPONENT(ReviewPopup)

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
