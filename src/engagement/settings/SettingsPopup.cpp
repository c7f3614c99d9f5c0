#include "engagement/settings/SettingsPopup.h"

#include "content/audio/IMusicController.h"
#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "content/language/ILanguageController.h"
#include "content/language/LanguageBase.h"
#include "content/language/LanguageConfig.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "core/util/BoolText.h"
#include "engagement/links/ShareHelper.h"
#include "engagement/links/StoreHelper.h"
#include "engagement/links/WebPages.h"
#include "market/store/IPurchaseController.h"
#include "online/account/PlxManager.h"
#include "online/connection/ConnectionManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "ui/buttons/SwitchButton.h"
#include "ui/buttons/TabGroup.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Settings {

using namespace AnalyticsSystem;
using namespace Links;
using namespace PopupSystem;
using namespace SoundSystem;

namespace {

constexpr int OpeningTab = 1;
constexpr float SwellScale = 1.1F;
constexpr float SwellTime = 0.15F;

} // namespace

NYRA_COMPONENT(SettingsPopup)

void SettingsPopup::Describe(Fields& fields) {
    BaseTweenAnimatedPopup::Describe(fields);
    fields.Required("soundButton", soundButton);
    fields.Required("musicButton", musicButton);
    fields.Required("tutorialButton", tutorialButton);
    fields.Required("loginButton", loginButton);
    fields.Required("languageText", languageText);
    fields.Required("tabGroup", tabGroup);

    fields.Action("LanguageClick", [this] { LanguageClick(); });
    fields.Action("MusicClick", [this] { MusicClick(); });
    fields.Action("SoundClick", [this] { SoundClick(); });
    fields.Action("ShareClick", [this] { ShareClick(); });
    fields.Action("RateUsClick", [this] { RateUsClick(); });
    fields.Action("RestorePurchasesClick", [this] { RestorePurchasesClick(); });
    fields.Action("TutorialClick", [this] { TutorialClick(); });
    fields.Action("LoginClick", [this] { LoginClick(); });
    fields.Action("IntroClick", [this] { IntroClick(); });
    fields.Action("PrivacyPolicyClick",
                  [this] { OpenPage(WebPages::PrivacyPolicy, languageController->LanguageCode(), "Privacy Click"); });
    fields.Action("TermsAndConditionsClick", [this] {
        OpenPage(WebPages::TermsAndConditions, languageController->LanguageCode(), "Terms Click");
    });
    fields.Action("FacebookClick", [this] { OpenPage(WebPages::Facebook, {}, "Facebook Click"); });
    fields.Action("InstagramClick", [this] { OpenPage(WebPages::Instagram, {}, "Instagram Click"); });
    fields.Action("YoutubeClick", [this] { OpenPage(WebPages::Youtube, {}, "Youtube Click"); });
}

void SettingsPopup::Inject(Container& services) {
    BaseTweenAnimatedPopup::Inject(services);
    services.Fill(languageController, musicController, purchaseController, plxManager, connectionManager);
}

Task<> SettingsPopup::OnOpening(PopupArgs args) {
    co_await BaseTweenAnimatedPopup::OnOpening(args);
    PushLayout(TopBar::TopCanvasViewLayout::None);
    tabGroup->SetIndexWithoutNotify(OpeningTab);
    musicButton->SetIsOnWithoutNotify(musicController->Enabled());
    soundButton->SetIsOnWithoutNotify(soundController->Enabled());
    tutorialButton->SetIsOnWithoutNotify(Util::TutorialUtility::ShowTutorials());
    languageController->Language().Subscribe(WhileOpen(),
                                             [this] { languageText->SetTag(languageController->LanguageCode()); });
    SetFacebook();
}

Task<> SettingsPopup::OnOpened(PopupArgs args) {
    co_await BaseTweenAnimatedPopup::OnOpened(args);
    PlaySoundFx(Sounds::Popup);
}

void SettingsPopup::ClosePopup(PopupArgs args) {
    PopLayout();
    BaseTweenAnimatedPopup::ClosePopup(std::move(args));
}

void SettingsPopup::CloseClick() {
    PlaySoundFx(Sounds::Popup);
    ClosePopup();
}

void SettingsPopup::LanguageClick() {
    ButtonAnimation();
    PlaySoundFx(Sounds::Click);
    const std::vector<SystemLanguage>& languages = languageController->GetLanguageConfig()->languages;
    const size_t index = std::ranges::find(languages, languageController->Language().Value()) - languages.begin();
    languageController->SetLanguage(languages[(index + 1) % languages.size()]);
    Report("Language Click");
}

void SettingsPopup::MusicClick() {
    PlaySoundFx(Sounds::Click);
    musicController->SetEnabled(musicButton->IsOn());
    Report("Music Click");
}

void SettingsPopup::SoundClick() {
    soundController->SetEnabled(soundButton->IsOn());
    PlaySoundFx(Sounds::Click);
    Report("Sound Click");
}

void SettingsPopup::ShareClick() {
    ButtonAnimation();
    PlaySoundFx(Sounds::Click);
    ShareHelper::GeneralShare(*languageController);
    Report("Share Click");
}

void SettingsPopup::RateUsClick() {
    ButtonAnimation();
    PlaySoundFx(Sounds::Click);
    StoreHelper::OpenStore();
    Report("Rate Us Click");
}

void SettingsPopup::RestorePurchasesClick() {
    ButtonAnimation();
    PlaySoundFx(Sounds::Click);
    restoration.Dispose();
    restoration =
        purchaseController->OnRestoration().SubscribeOnce(*this, [this](bool success) { OnRestoration(success); });
    purchaseController->RestorePurchases();
}

void SettingsPopup::TutorialClick() {
    const bool show = tutorialButton->IsOn();
    Util::TutorialUtility::SetShowTutorials(show);
    analyticsManager->LogEvent(AnalyticEvents::Tutorial, {{AnalyticEvents::BoolValue, Util::BoolText(show)}});
    Report("Tutorial Click");
}

void SettingsPopup::LoginClick() {
    ButtonAnimation();
    // The switch shows the account as it is, not as it was tapped.
    SetFacebook();
    if (plxManager->IsFacebookLoggedIn()) {
        connectionManager->FacebookLogout(Guard([this] { SetFacebook(); }));
        Report("Facebook Logout Click");
    } else {
        connectionManager->FacebookLogin("SettingsPopup", Guard([this](bool) { SetFacebook(); }));
        Report("Facebook Login Click");
    }
}

void SettingsPopup::IntroClick() {
    gameManager->ShowIntro();
    Report("Intro Click");
}

void SettingsPopup::OpenPage(std::string_view page, std::string_view languageCode, std::string_view control) {
    WebPages::Open(page, languageCode);
    Report(control);
}

void SettingsPopup::SetFacebook() {
    loginButton->SetIsOnWithoutNotify(plxManager->IsFacebookLoggedIn());
}

void SettingsPopup::OnRestoration(bool success) {
    const auto warning = success ? WarningProperties::Information("restorationSuccess", "restorationSuccessDescription",
                                                                  "Restoration Success")
                                 : WarningProperties::Information("restorationFailed", "restorationFailedDescription",
                                                                  "Restoration Failed");
    OpenWarning(*popupController, warning).Forget();
}

void SettingsPopup::ButtonAnimation() {
    if (Node* button = EventSystem::Get().TapTarget(Input::Get().Position(0))) {
        Tweens::Complete(*button);
        Tweens::Scale(*button, SwellScale, SwellTime).SetLoops(2, LoopType::Yoyo).Unscaled();
    }
}

void SettingsPopup::Report(std::string_view control) {
    analyticsManager->LogEvent(AnalyticEvents::Settings, {{AnalyticEvents::Other, control}});
}

} // namespace Com::Pelvanto::Nyra::Settings
