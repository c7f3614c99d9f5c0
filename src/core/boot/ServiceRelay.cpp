/*
 * Connects services that do not know each other. Notifications are handled from construction on,
 * whereas language changes are followed only after FollowLanguage, as their handler looks up
 * translated texts. Each change goes to the time formatting and to the push service; each opened
 * notification is reported and may open the store.
 */
#include "core/boot/ServiceRelay.h"

#include "content/language/SystemLanguageExtension.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/util/TimeUtility.h"
#include "engagement/links/StoreHelper.h"
#include "engagement/notifications/IPushNotificationController.h"
#include "engagement/notifications/PushPayload.h"
#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::Manager {

using namespace AnalyticsSystem;
using namespace Revizidur::LanguageSystem;
using namespace Revizidur::NotificationSystem;

ServiceRelay::ServiceRelay(ILanguageController& languageController, INotificationManager& notificationManager,
                           AnalyticsManager& analyticsManager)
    : languageController(languageController), notificationManager(notificationManager),
      analyticsManager(analyticsManager) {
    notificationManager.OnNotification().Subscribe(*this, [this](const std::optional<NotificationResult>& result) {
        // The signal can carry no notification at all, and then there is nothing to report.
        if (result) {
            OnNotification(*result);
        }
    });
}

void ServiceRelay::FollowLanguage() {
    languageController.Language().Subscribe(*this, [this](SystemLanguage language) { OnLanguageChange(language); });
}

void ServiceRelay::OnLanguageChange(SystemLanguage language) {
    Util::TimeUtility::Get().SetTexts({.day = languageController.GetText("dayShort"),
                                       .hour = languageController.GetText("hourShort"),
                                       .minute = languageController.GetText("minuteShort")});
    notificationManager.PushNotificationController().SetLanguage(
        std::string(SystemLanguageExtension::ToIsoString(language)));
}

void ServiceRelay::OnNotification(const NotificationResult& result) {
    // Not awaited, so the store can open at once even while analytics is still starting.
    ReportClick(result.title, result.body).Forget();
    if (PushPayload::AsksForRating(result)) {
        Links::StoreHelper::OpenStore();
    }
}

// Takes its strings by value: the coroutine may be suspended until analytics is ready, by when the
// caller's notification may be gone.
Task<> ServiceRelay::ReportClick(std::string title, std::string message) {
    co_await WaitUntilNot(analyticsManager.IsReady(), false);
    analyticsManager.LogEvent(AnalyticEvents::NotificationClicked,
                              {{AnalyticEvents::Title, title}, {AnalyticEvents::Message, message}});
}

} // namespace Com::Pelvanto::Nyra::Manager
