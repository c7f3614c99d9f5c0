#pragma once

#include "core/flow/DashboardOpenStatus.h"
#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::NotificationSystem {
class INotificationManager;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {
class PromptChain;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {
class DashboardTabGroup;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::LiveSystem::Newsletter {
class NewsletterManager;
}

namespace Com::Pelvanto::Nyra::Map {
class MapUIController;
}

namespace Com::Pelvanto::Nyra::Dashboard {

class DashboardDailyChallengeProcessor;
class DashboardEventProcessor;

/// Turns the reason for an arrival at the home screen into what the player sees first, and lowers the loading panel.
/// Whatever fails on the way is logged, and the panel comes down all the same.
class DashboardManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Work that arrivals wait for. Add it when you are created: it is started with the scene.
    void AddSceneTask(std::function<Task<>()> start) { sceneTasks.push_back(std::move(start)); }

private:
    using Status = Nyra::Manager::DashboardOpenStatus;

    void OnStart() override;
    Task<> InitializeScene();
    Task<> ProcessDashboardData(Status status);
    /// Gives false when it has started a level, which keeps the loading panel.
    Task<bool> Arrive(Status status);
    Task<> Greet(Status status);
    Task<> OpenStory(bool sendMessage);
    Task<> ShowIntroDialog(int buildingId);
    void PlayFirstLevel(int buildingId) const;
    bool IsMetaTutorialDue(int buildingId) const;
    bool HasJustUnlockedFinale() const;
    void CheckNotification() const;

    Ref<UI::DashboardTabGroup> dashboardTabGroup;
    Ref<Map::MapUIController> mapTab;
    Ref<DashboardEventProcessor> dashboardEventProcessor;
    Ref<DashboardDailyChallengeProcessor> dashboardDailyChallengeProcessor;
    std::vector<std::function<Task<>()>> sceneTasks;
    bool isSceneInitialized = false;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<Nyra::Manager::GameManager> gameManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Revizidur::NotificationSystem::INotificationManager> notificationManager;
    Service<Prompt::PromptChain> promptChain;
    Service<LiveSystem::Newsletter::NewsletterManager> newsletterManager;
};

} // namespace Com::Pelvanto::Nyra::Dashboard
