#pragma once

#include "ui/popups/IPopupController.h"

namespace Revizidur::NotificationSystem {
class INotificationManager;
}
namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Invites the player to allow notifications, and remembers the answer.
class NotificationPromptManager final : public Owner {
public:
    enum class NotificationRegisterStatus { None, Registered, Denied };

    NotificationPromptManager(Revizidur::PopupSystem::IPopupController& popupController,
                              const LevelSystem::ILevelSystemController& levelSystemController,
                              Revizidur::NotificationSystem::INotificationManager& notificationManager,
                              AnalyticsSystem::AnalyticsManager& analyticsManager);

    static NotificationRegisterStatus Status();

    /// Comes at every arrival until it is answered.
    Task<bool> ShowNotificationPrompt();

    // The two answers.
    void RegisterNotifications() { AskPermission().Forget(); }
    void RegisterLater();

    /// Whether the no-energy warning is to offer notifications, which it does once a run.
    bool ShowWarning();
    /// The action of that offer.
    void ManualRegister();

private:
    static void SetStatus(NotificationRegisterStatus status);
    Task<> AskPermission();
    void Report(std::string_view answer);

    Revizidur::PopupSystem::IPopupController& popupController;
    const LevelSystem::ILevelSystemController& levelSystemController;
    Revizidur::NotificationSystem::INotificationManager& notificationManager;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
    bool canRegister = false;
    bool isWarningShowed = false;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
