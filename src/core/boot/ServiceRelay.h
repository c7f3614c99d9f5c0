#pragma once

#include "content/language/ILanguageController.h"
#include "core/analytics/AnalyticsManager.h"
#include "engagement/notifications/INotificationManager.h"

namespace Com::Pelvanto::Nyra::Manager {

/// Passes the language on to the services that need it, and acts on the notifications that the player opens.
class ServiceRelay final : public Owner {
public:
    ServiceRelay(Revizidur::LanguageSystem::ILanguageController& languageController,
                 Revizidur::NotificationSystem::INotificationManager& notificationManager,
                 AnalyticsSystem::AnalyticsManager& analyticsManager);

    /// From now on. The texts must be ready.
    void FollowLanguage();

private:
    void OnLanguageChange(SystemLanguage language);
    void OnNotification(const Revizidur::NotificationSystem::NotificationResult& result);
    Task<> ReportClick(std::string title, std::string message);

    Revizidur::LanguageSystem::ILanguageController& languageController;
    Revizidur::NotificationSystem::INotificationManager& notificationManager;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
};

} // namespace Com::Pelvanto::Nyra::Manager
