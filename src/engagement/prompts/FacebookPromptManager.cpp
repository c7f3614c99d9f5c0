/*
 * Sets up the recurring login prompt with its popup, its starting point in the story and a rest of
 * 18 hours. Whether it may show is worked out in the background, once the account service is
 * ready.
 */
#include "engagement/prompts/FacebookPromptManager.h"

#include "core/config/PreferencesConstants.h"
#include "online/account/PlxManager.h"
#include "platform/async/Wait.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

FacebookPromptManager::FacebookPromptManager(Revizidur::PopupSystem::IPopupController& popupController,
                                             const LevelSystem::ILevelSystemController& levelSystemController,
                                             LiveSystem::PlxManager& plxManager)
    : RecurringPrompt(popupController, levelSystemController,
                      {.popupKey = PopupSystem::PopupConstants::FacebookPromptPopup,
                       .from = SettledIn,
                       .nextDate = {Util::Constants::PreferencesConstants::LastFacebookPromptDatePrefs},
                       .rest = TimeSpan::FromHours(18)}),
      plxManager(plxManager) {
    // A constructor cannot await, so the check runs on by itself.
    Check().Forget();
}

Task<> FacebookPromptManager::Check() {
    // The login state is read only after initialisation has ended, when it can be relied on to be
    // known.
    co_await WaitUntilNot(plxManager.IsInitialized(), false);
    allowed = !plxManager.IsFacebookLoggedIn() && rules.nextDate.IsDue();
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
