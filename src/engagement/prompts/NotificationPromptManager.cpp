/*
 * Decides when to ask the player for permission to notify, and remembers the answer as a status in
 * the save store. At start the constructor brings that status in line with the system and works
 * out whether a prompt is due. ShowNotificationPrompt then offers it, and the player's choice
 * comes back as RegisterLater or AskPermission. ManualRegister is the way in when the player acts
 * unasked.
 */
#include "engagement/prompts/NotificationPromptManager.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/PreferencesConstants.h"
#include "core/util/BoolText.h"
#include "core/util/TimeUtility.h"
#include "engagement/links/OpenSettingsPlugin.h"
#include "engagement/notifications/ILocalNotificationController.h"
#include "engagement/notifications/INotificationManager.h"
#include "engagement/prompts/PromptDate.h"
#include "engagement/prompts/StoryPosition.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace AnalyticsSystem;
using namespace Revizidur::PopupSystem;
using namespace Util::Constants::PreferencesConstants;
using Util::Config::ConfigManager;
using enum NotificationPromptManager::NotificationRegisterStatus;

namespace {

// Saved dates are read back with this key and format, so changing either loses touch with them.
constexpr PromptDate NextDate{NotificationLastDatePrefs, Util::TimeUtility::OldDateTimeFormat};
constexpr TimeSpan Postponement = TimeSpan::FromHours(12);

} // namespace

NotificationPromptManager::NotificationPromptManager(
    IPopupController& popupController, const LevelSystem::ILevelSystemController& levelSystemController,
    Revizidur::NotificationSystem::INotificationManager& notificationManager, AnalyticsManager& analyticsManager)
    : popupController(popupController), levelSystemController(levelSystemController),
      notificationManager(notificationManager), analyticsManager(analyticsManager) {
    // A player who refused may have allowed notifications in the system settings since. The status
    // is then corrected without asking.
    if (Status() == Denied && notificationManager.LocalNotificationController().IsAllowedBySystem()) {
        SetStatus(Registered);
        // The refusal also turned the switch off, and nobody asks a registered player again.
        notificationManager.SetNotificationState(true);
    }
    // Comes after the correction above. A player who has answered, either way, is not prompted
    // again; one who has not is prompted once the saved date is due.
    canRegister = Status() == None && NextDate.IsDue();
}

NotificationPromptManager::NotificationRegisterStatus NotificationPromptManager::Status() {
    return static_cast<NotificationRegisterStatus>(ConfigManager::Get().GetInt(NotificationRegisterPrefs));
}

Task<bool> NotificationPromptManager::ShowNotificationPrompt() {
    // Before SettledIn the prompt is only held back: canRegister stays true, so a later call in
    // the same run can still show it.
    if (!canRegister || StoryPosition::Latest(levelSystemController) < SettledIn) {
        co_return false;
    }
    co_await PopupQueueExtension::AddPopupToOpenQueue(popupController,
                                                      PopupSystem::PopupConstants::NotificationPromptPopup);
    co_return true;
}

void NotificationPromptManager::RegisterLater() {
    canRegister = false;
    // The next prompt is put off by twelve hours, while canRegister rules it out for the rest of
    // this run.
    NextDate.Postpone(Postponement);
    Report("Later");
}

bool NotificationPromptManager::ShowWarning() {
    // True once a run at most. The status is tested first, so a call while registered does not use
    // up the warning.
    return Status() != Registered && !std::exchange(isWarningShowed, true);
}

// Skips the date and the story position, since the player started this. After a refusal the way
// leads to the system settings, and a registered player sees nothing.
void NotificationPromptManager::ManualRegister() {
    canRegister = false;
    if (Status() == Denied) {
        Links::OpenSettingsPlugin::OpenSettings();
    } else if (Status() == None) {
        popupController.OpenTop(PopupSystem::PopupConstants::NotificationPromptPopup);
    }
}

void NotificationPromptManager::SetStatus(NotificationRegisterStatus status) {
    ConfigManager::Get().SetInt(NotificationRegisterPrefs, static_cast<int>(status));
}

Task<> NotificationPromptManager::AskPermission() {
    // Cleared before the wait, so that no prompt is offered while the system's question is open.
    canRegister = false;
    // The notification manager also stores the answer as the player's switch.
    const bool granted = co_await notificationManager.RegisterNotifications();
    Report(Util::BoolText(granted));
    // Written only once an answer is in. If the request fails with an exception, the status stays
    // as it was.
    SetStatus(granted ? Registered : Denied);
}

void NotificationPromptManager::Report(std::string_view answer) {
    analyticsManager.LogEvent(AnalyticEvents::Notification, {{AnalyticEvents::BoolValue, answer}});
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
