#include "engagement/prompts/RatePromptManager.h"

#include "core/config/PreferencesConstants.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/TimeUtility.h"
#include "engagement/links/StoreHelper.h"
#include "platform/services/ServiceError.h"
#include "platform/services/social/IReview.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

RatePromptManager::RatePromptManager(Revizidur::PopupSystem::IPopupController& popupController,
                                     const LevelSystem::ILevelSystemController& levelSystemController, IReview& review)
    : RecurringPrompt(popupController, levelSystemController,
                      {.popupKey = PopupSystem::PopupConstants::ReviewPopup,
                       .from = {2, 0},
                       .nextDate = {Util::Constants::PreferencesConstants::RateUsLastDatePrefs,
                                    Util::TimeUtility::OldDateTimeFormat},
                       .rest = TimeSpan::FromHours(72)}),
      review(review) {
    // Counted in whole hours, so it is due up to an hour early.
    allowed = rules.nextDate.Overdue() > -TimeSpan::FromHours(1);
}

Task<> RatePromptManager::ActivateInAppRating() {
    try {
        co_await review.LaunchReviewFlow(co_await review.RequestReviewFlow());
    } catch (const ServiceError& error) {
        PelvantoLogger::LogError(EnumName(error.Code()));
        InAppFallBack();
    }
}

void RatePromptManager::InAppFallBack() {
    Links::StoreHelper::OpenStore();
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
