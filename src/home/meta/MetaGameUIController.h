#pragma once

#include "home/tabs/BaseUIController.h"
#include "platform/inject/Service.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {
class ContinueButton;
}

namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}

namespace Com::Pelvanto::Nyra::MetaGame {

class FixMenu;

/// The tab of the mansion. The room and its camera are on only while the tab is, and come and go without sliding.
class MetaGameUIController final : public Dashboard::UI::BaseUIController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize() override { ShowWorld(false); }
    /// `opened` is called each time the tab has opened.
    void InitializeMeta(std::function<void(int objectId)> onFix, std::function<void()> opened);
    Task<> OnOpening(Args args) override;
    void OnOpened() override;
    void OnClosed() override;
    Task<> AnimateIn(bool left, int oldIndex) override;
    Task<> AnimateOut(bool left, int newIndex) override;

    FixMenu& Menu() const { return *fixMenu; }
    void ShowComingSoon(bool show) const { comingSoonPanel->SetActive(show); }
    void ContinueButtonShow(bool show) const;
    /// After a second, the button that leads back to the story starts to pulse.
    void AnimateContinueButton();
    void ResetContinueButton();

private:
    void ShowWorld(bool show) const;

    Ref<Camera> gameCamera;
    Ref<Node> gameArea;
    Ref<FixMenu> fixMenu;
    Ref<Node> comingSoonPanel;
    Ref<Dashboard::UI::ContinueButton> continueButton;
    std::function<void()> onOpened = [] {};
    Lifetime pulse;
    bool isContinueButtonAnimate = false;
    Service<Manager::Progress::ProgressFeatureManager> progressFeatureManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
