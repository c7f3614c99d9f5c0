#pragma once

#include "platform/async/Finally.h"
#include "ui/popups/BasePopup.h"
#include "ui/topbar/TopCanvasViewLayout.h"

namespace Platform {
class Camera;
class CanvasGroup;
class SafeArea;
} // namespace Platform
namespace Revizidur::AudioSystem {
class ISoundController2d;
}
namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}
namespace Com::Pelvanto::Nyra::CameraSystem {
class UIBlurEffect;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

using Revizidur::PopupSystem::IPopup;
using Revizidur::PopupSystem::PopupArgs;
using Revizidur::PopupSystem::PopupState;

/// The base of the game's popups. Its node, which needs a Canvas and a CanvasGroup, stays active for good: the popup
/// is shown by switching the canvas, so use the opening and closing steps, not OnEnable. It takes no taps while it is
/// covered or closing.
///
/// A subclass that overrides Describe, Inject, OnCreate or a step calls this class's version first.
class BasePopupExtended : public Revizidur::PopupSystem::BasePopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    std::string PopupKey() const override;
    void SetState(PopupState value) override;
    void SetActive(bool active) override;
    Task<> OnOpening(PopupArgs args) override;
    Task<> OnOpened(PopupArgs args) override;
    Task<> OnClosing() override;
    Task<> OnUnfocus(Ref<IPopup> openingPopup) override;
    Task<> OnRefocus(PopupArgs args, Ref<IPopup> closingPopup) override;
    Task<> CullSelf(bool enable) override;
    Task<> PreCull(bool enable) override;

    virtual void SetCanvasActive(bool active);
    /// The action of the close button.
    virtual void CloseClick();
    void PlaySoundFx(std::string_view name, float volume = 1) const;

    Camera& UICamera() const;
    CanvasGroup& GetCanvasGroup() const;

    // What these take is given back by the end of the close at the latest, however the popup is closed. While it is
    // closed they take nothing.

    void PushLayout(TopBar::TopCanvasViewLayout layout, bool immediately = false);
    /// Removes this popup's newest entry, wherever it is in the top bar's stack.
    void PopLayout(bool immediately = false);
    void BlockClicks(bool block = true);
    void BlockTopCanvasClick(bool block = true);
    void HoldTimeScale(float scale = 0);
    void ReleaseTimeScale() { timeScaleHold.Run(); }

protected:
    /// Closes with the sound of a click.
    void ClickAndClose();

    void OnCreate() override;
    virtual void LogPopupEvent();

    Ref<CameraSystem::UIBlurEffect> uiBlurEffect;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Service<AnalyticsSystem::AnalyticsManager> analyticsManager;
    Service<Manager::GameManager> gameManager;
    Service<TopBar::TopCanvas> topCanvas;

private:
    Task<> ReportView();
    void RefreshRaycaster() const;
    void GiveBack();

    std::string popupKey;
    std::vector<Ref<SafeArea>> safePaddings;
    bool focused = true;

    std::vector<TopBar::LayoutToken> layouts;
    bool blocksClicks = false;
    bool blocksTopCanvas = false;
    Finally timeScaleHold;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
