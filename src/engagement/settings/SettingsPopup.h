#pragma once

#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Revizidur::AudioSystem {
class IMusicController;
}
namespace Revizidur::LanguageSystem {
class ILanguageController;
class LanguageBase;
} // namespace Revizidur::LanguageSystem
namespace Revizidur::PurchaseSystem {
class IPurchaseController;
}
namespace Com::Pelvanto::Nyra::LiveSystem {
class ConnectionManager;
class PlxManager;
} // namespace Com::Pelvanto::Nyra::LiveSystem
namespace Com::Pelvanto::Nyra::UI {
class SwitchButton;
class TabGroup;
} // namespace Com::Pelvanto::Nyra::UI

namespace Com::Pelvanto::Nyra::Settings {

/// The settings. Every control acts at once.
class SettingsPopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnOpened(PopupSystem::PopupArgs args) override;
    void ClosePopup(PopupSystem::PopupArgs args = {}) override;
    void CloseClick() override;

private:
    void LanguageClick();
    void MusicClick();
    void SoundClick();
    void ShareClick();
    void RateUsClick();
    void RestorePurchasesClick();
    void TutorialClick();
    void LoginClick();
    void IntroClick();
    void OpenPage(std::string_view page, std::string_view languageCode, std::string_view control);

    void SetFacebook();
    void OnRestoration(bool success);
    /// Makes the button that was just pressed swell for a moment.
    static void ButtonAnimation();
    void Report(std::string_view control);

    Ref<UI::SwitchButton> soundButton;
    Ref<UI::SwitchButton> musicButton;
    Ref<UI::SwitchButton> tutorialButton;
    Ref<UI::SwitchButton> loginButton;
    Ref<Revizidur::LanguageSystem::LanguageBase> languageText;
    Ref<UI::TabGroup> tabGroup;

    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Revizidur::AudioSystem::IMusicController> musicController;
    Service<Revizidur::PurchaseSystem::IPurchaseController> purchaseController;
    Service<LiveSystem::PlxManager> plxManager;
    Service<LiveSystem::ConnectionManager> connectionManager;
    Subscription restoration;
};

} // namespace Com::Pelvanto::Nyra::Settings
