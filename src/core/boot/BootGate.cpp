/*
 * Runs the cold start as one coroutine, Run, whose steps depend on their order. Content loading
 * overlaps with the wait for the language, then everything joins at CheckLoaded. Consent follows
 * the accepted privacy policy, and a forced update ends the sequence before any scene is opened.
 * Failed attempts at assets and downloads come back as false for the backoff helper to retry,
 * while showLoading and loadingError in GameManager carry the state of the start to the rest of
 * the game.
 */
#include "core/boot/BootGate.h"

#include "content/assets/IAssetManager.h"
#include "content/audio/IMusicController.h"
#include "content/audio/ISoundController2d.h"
#include "content/downloads/RequiredAssetDownloader.h"
#include "content/language/ILanguageController.h"
#include "core/analytics/TenjinWrapper.h"
#include "core/boot/BackgroundContent.h"
#include "core/boot/ServiceRelay.h"
#include "core/flow/GameManager.h"
#include "core/privacy/PrivacyPolicyManager.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/update/ForceUpdateManager.h"
#include "core/util/BackoffFunction.h"
#include "core/util/PelvantoLogger.h"
#include "engagement/notifications/INotificationManager.h"
#include "liveops/newsletter/NewsletterManager.h"
#include "market/ads/IAdController.h"
#include "market/catalogue/LiveMarketManager.h"
#include "online/backend/FirebaseAnalyticsWrapper.h"
#include "online/backend/FirebaseWrapper.h"
#include "online/social/IFacebookWrapper.h"
#include "platform/assets/ContentStore.h"
#include "platform/async/ScriptedWaits.h"
#include "platform/async/Wait.h"
#include "progression/ILevelSystemController.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"
#include "progression/migrations/Migrations.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Manager {

using namespace Revizidur::AssetSystem;
using namespace Revizidur::AudioSystem;
using namespace Util::Backoff;
using namespace Util::DownloadHelper;
using Revizidur::LanguageSystem::ILanguageController;
using Revizidur::NotificationSystem::INotificationManager;

namespace {

constexpr double PauseAfterAccepting = 0.1;
constexpr double PauseBeforeAskingAgain = 0.5;

// Shared by ReadAhead and PreloadPopups, so that what is read early is also what gets preloaded. A
// popup added here joins both steps.
std::vector<std::string> OftenUsedPopups() {
    using namespace PopupSystem::PopupConstants;
    return {LevelFinishedPopup, SecretObjectPopup, DialogPopup,       TutorialPopup,     MovementPopup,
            EpisodePopup,       TimerPopup,        MiniGameOverPopup, PromotionPopup,    DailyChallengePopup,
            MarketPopup,        InventoryPopup,    BoxPopup,          RollingOfferPopup, ChooseYourOfferPopup,
            DoubleOfferPopup,   TripleOfferPopup,  CollectionPopup};
}

} // namespace

Task<> BootGate::Run() {
    ReadAhead();
    // Held as a task and awaited further down, so that the notification setup and the wait for the
    // language do not have to follow the whole load.
    const Task<> content = LoadContent();
    services.Get<INotificationManager>().Initialize(true);

    co_await WaitUntilNot(services.Get<ILanguageController>().IsLanguageReady(), false);
    gameManager.showLoading.Set(true);
    co_await content;
    // Polls the services that report readiness on their own. It comes after the content, because
    // LoadContent is what initializes the sound and the music that CheckLoaded asks about.
    co_await WaitUntil([this] { return CheckLoaded(); });
    co_await PreloadPopups();
    services.Get<TopBar::TopCanvas>().ResetToDefault();

    co_await HoldForPrivacyPolicy();
    // Reached only once IsAccepted has returned true, so no service is given consent before the
    // player has accepted.
    SetConsent();
    if (services.Get<ForceUpdateSystem::ForceUpdateManager>().RequiresUpdate()) {
        co_await StopForUpdate();
        // Ends the start for good: neither the post-load step nor a scene change follows, and the
        // player stays at the update popup.
        co_return;
    }

    PostLoadInitialize();
    if (CheckFirstLevel()) {
        co_await gameManager.ChangeToIntro();
    } else {
        co_await gameManager.ChangeToDashboard(DashboardOpenStatus::JustOpened, 0);
    }
}

void BootGate::ReadAhead() {
    // The workers have little else to do while the window opens.
    auto& content = ContentStore::Get();
    content.ReadAhead<LevelSystem::StoriesData>(std::string(LevelSystem::StoriesData::AdditionsKey));
    content.ReadAhead<LevelSystem::MetaGameData>(std::string(LevelSystem::MetaGameData::AdditionsKey));
    for (const std::string& popup : OftenUsedPopups()) {
        content.ReadAhead<Node>(popup);
    }
    content.ReadAhead<Node>(std::string(GameManager::DashboardScene));
}

Task<> BootGate::LoadContent() {
    // The first attempt ends the wait however it goes: the built-in catalogue serves while the retries go on.
    BackoffFunction::TryConnect([this](const auto&) { return TryInitializeAssets(); }, cts.Token()).OwnedBy(*this);
    // The attempts above run as a separate task, so this waits for the asset manager's own flag
    // and not for a successful attempt.
    co_await WaitUntilNot(services.Get<IAssetManager>().IsAssetInitialized(), false);
    services.Get<ISoundController2d>().InitializeAsync().Forget();
    services.Get<IMusicController>().InitializeAsync().Forget();
    // Awaited, unlike the asset attempts: the progress is not loaded until TryDownloadRequired
    // gives true.
    co_await BackoffFunction::TryConnect([this](const auto&) { return TryDownloadRequired(); }, cts.Token());

    co_await levelSystemController.LoadData();
    // Needs the loaded data. The callback passes the two version numbers on to the migrations
    // through OnMigrate.
    levelSystemController.CheckIntegrity(
        [this](int oldVersion, int currentVersion) { OnMigrate(oldVersion, currentVersion); });
    // Clears the "connectionError" that a failed download attempt may have left before a later one
    // succeeded.
    gameManager.loadingError.Set({});
}

Task<bool> BootGate::TryInitializeAssets() {
    // The retry helper works with a bool, so an exception is logged here and becomes a failed
    // attempt.
    try {
        co_await services.Get<IAssetManager>().Initialize();
        co_return true;
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(std::string("Assets Failed To Initialize\n") + failure.what());
        co_return false;
    }
}

Task<bool> BootGate::TryDownloadRequired() {
    using enum AssetDownloaderStatus;
    auto& downloader = services.Get<RequiredAssetDownloader>();
    // A reference, so that the wait below sees each new status. A copied value would never change.
    const auto& status = downloader.Status();
    downloader.Download(cts.Token());
    co_await WaitUntil(
        [&status] { return status.Value() == Completed || status.Value() == Error || status.Value() == NoConnection; });

    // The first story comes with the game, so its players can go on without.
    const auto lastStory = levelSystemController.GetLastStory();
    // With the last story at 0, even NoConnection counts as success. With the last story at 2, or
    // with none known, anything but Completed shows the error and gives false, which leads to
    // another attempt.
    if (status.Value() == Completed || (lastStory && lastStory->storyId == 0)) {
        co_return true;
    }
    gameManager.loadingError.Set("connectionError");
    co_return false;
}

void BootGate::OnMigrate(int oldVersion, int currentVersion) {
    services.Get<DataIntegrity::Migrations>().Migrate(oldVersion, currentVersion);
}

bool BootGate::CheckLoaded() const {
    using namespace Revizidur::FacebookWrapper;
    // For the Facebook and Firebase wrappers any status other than Waiting will do, so a start
    // without them can still go on. The others must report true, and one that never does keeps Run
    // waiting.
    return services.Get<IFacebookWrapper>().InitializeStatus().Value() != FacebookInitializeStatus::Waiting &&
           services.Get<ISoundController2d>().IsLoaded().Value() &&
           services.Get<IMusicController>().IsLoaded().Value() &&
           services.Get<Backend::FirebaseWrapper>().Status().Value() != Backend::FirebaseStatus::Waiting &&
           services.Get<Market::LiveMarketManager>().IsReady().Value() &&
           services.Get<LiveSystem::Newsletter::NewsletterManager>().IsReady().Value() &&
           services.Get<LiveSystem::RemoteConfigManager>().IsReady().Value() && levelSystemController.IsReady().Value();
}

Task<> BootGate::PreloadPopups() {
    // Preloading only saves time later, so a failure is logged and the start continues.
    try {
        co_await services.Get<Revizidur::PopupSystem::IPopupController>().PreloadPopups(OftenUsedPopups());
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
    }
}

Task<> BootGate::HoldForPrivacyPolicy() {
    auto& policy = services.Get<PrivacyPolicySystem::PrivacyPolicyManager>();
    // Asks again until the policy is accepted. When the popup could not be shown, the inner wait
    // is skipped and the next round tries once more after the short delay.
    while (!policy.IsAccepted()) {
        if (co_await policy.ShowPrivacyPolicyPopup()) {
            // The loading screen gives way while the player reads the popup, and returns once the
            // policy is accepted because the start is not over.
            gameManager.showLoading.Set(false);
            co_await WaitUntil([&policy] { return policy.IsAccepted(); });
            gameManager.showLoading.Set(true);
        }
        // The hold lasts until the end of this round, so it covers the delay below and is released
        // before the condition is tested again.
        const Finally scripted = ScriptedWaits::Get().Hold();
        co_await Delay(PauseAfterAccepting);
    }
}

Task<> BootGate::StopForUpdate() {
    // It is refused while another popup is opening.
    while (!co_await services.Get<ForceUpdateSystem::ForceUpdateManager>().ShowForceUpdate()) {
        co_await Delay(PauseBeforeAskingAgain);
    }
    // Only after the popup has been shown, so the loading screen stays up during the repeated
    // attempts.
    gameManager.showLoading.Set(false);
}

void BootGate::SetConsent() {
    auto& ads = services.Get<Revizidur::AdSystem::IAdController>();
    services.Get<INotificationManager>().SetConsent(true);
    services.Get<TenjinWrapperSystem::TenjinWrapper>().SetConsent(true);
    services.Get<Backend::FirebaseWrapper>().Analytics().SetConsent(true);
    ads.SetConsent(true);
    // Comes after SetConsent, so that the ad controller already has the consent when it
    // initializes.
    ads.Initialize();
}

void BootGate::PostLoadInitialize() {
    // The relay needs the texts to be ready, which Run has ensured by waiting for the language.
    services.Get<ServiceRelay>().FollowLanguage();
    gameManager.UpdateLastStory();
    gameManager.postLoadInitialize.Publish();
    // Comes after LoadContent, as Start reads the last story, episode and building from the loaded
    // progress.
    services.Get<BackgroundContent>().Start(cts.Token());
}

bool BootGate::CheckFirstLevel() {
    // True only at story 0, episode 0 and clueLastLevel 0. A player who has reached episode 1 gets
    // false and goes to the dashboard. The result is also kept in GameManager, set before the
    // scene changes.
    gameManager.firstOpen = levelSystemController.GetLastStory().value().storyId == 0 &&
                            levelSystemController.GetLastEpisode(0).episodeId == 0 &&
                            levelSystemController.GetEpisode(0, 0).clueLastLevel == 0;
    return gameManager.firstOpen;
}

} // namespace Com::Pelvanto::Nyra::Manager
