#pragma once

#include "home/tabs/BaseUIController.h"
#include "platform/inject/Service.h"

namespace Platform {
class Camera;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {
class IDailyChallengeManager;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}

namespace Com::Pelvanto::Nyra::Map {

/// The tab of the map. The map's world and camera are on only while the tab is, and slide with it.
class MapUIController final : public Dashboard::UI::BaseUIController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize() override { ShowWorld(false); }
    Task<> OnOpening(Args args) override;
    void OnOpened() override { CheckDailyChallengeTutorial(); }
    void OnClosed() override { ShowWorld(false); }
    Task<> AnimateIn(bool left, int oldIndex) override;
    Task<> AnimateOut(bool left, int newIndex) override;

    bool IsDailyChallengeTutorialDue() const;
    /// Opens that tutorial if it is due, once for each opening of the tab.
    void CheckDailyChallengeTutorial();

private:
    void ShowWorld(bool show) const;

    Ref<Camera> mapCamera;
    Ref<Node> mapArea;
    bool isTutorialShown = false;
    Service<Manager::GameManager> gameManager;
    Service<Manager::Progress::ProgressFeatureManager> progressFeatureManager;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<LiveSystem::IDailyChallengeManager> dailyChallengeManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::Map
