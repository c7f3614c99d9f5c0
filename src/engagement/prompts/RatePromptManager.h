#pragma once

#include "engagement/prompts/RecurringPrompt.h"

namespace Platform {
class IReview;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Asks for a review.
class RatePromptManager final : public RecurringPrompt {
public:
    RatePromptManager(Revizidur::PopupSystem::IPopupController& popupController,
                      const LevelSystem::ILevelSystemController& levelSystemController, IReview& review);

    Task<bool> ShowRatePopup() { return Show(); }

    /// Shows the store's review form, or the store page when that fails.
    Task<> ActivateInAppRating();

private:
    static void InAppFallBack();

    IReview& review;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
