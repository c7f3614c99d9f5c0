/*
 * Starts the game and declares its services. Start has the workers read configuration data, puts
 * the local server in place and then loads the persistent context, on whose root this installer
 * stands. InstallBindings fills the container from there, opening the save store first and binding
 * the boot sequence last. The helpers above it group related bindings and keep their order.
 */
#include "core/boot/ProjectInstaller.h"

#include "BuildSettings.h"
#include "content/assets/AssetSystemInstaller.h"
#include "content/audio/AudioInstaller.h"
#include "content/downloads/DownloadExtension.h"
#include "content/images/UrlImageLoader.h"
#include "content/language/LanguageController.h"
#include "content/touch/InputSystemInstaller.h"
#include "core/analytics/TenjinWrapper.h"
#include "core/boot/BackgroundContent.h"
#include "core/boot/BootGate.h"
#include "core/boot/ServiceRelay.h"
#include "core/config/ConfigInstaller.h"
#include "core/flow/GameManager.h"
#include "core/privacy/PrivacyPolicyManager.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/update/ForceUpdateManager.h"
#include "core/util/ScriptableConfiguration.h"
#include "economy/EconomyInstaller.h"
#include "economy/collection/CollectionData.h"
#include "economy/daily/DailyRewardData.h"
#include "economy/loot/BoxData.h"
#include "economy/loot/LevelRewardData.h"
#include "engagement/notifications/NotificationInstallers.h"
#include "engagement/prompts/PromptChain.h"
#include "engagement/survey/SurveyData.h"
#include "home/events/EventPopupMemory.h"
#include "liveops/LiveOpsInstaller.h"
#include "market/MarketInstaller.h"
#include "market/ads/AdInstallers.h"
#include "market/catalogue/ContainerData.h"
#include "market/store/PurchaseSystemInstaller.h"
#include "minigames/host/MiniGameManager.h"
#include "online/account/PlxInstaller.h"
#include "online/account/PlxManager.h"
#include "online/achievements/AchievementManager.h"
#include "online/backend/FirebaseInstaller.h"
#include "online/backend/FirebaseUserHelper.h"
#include "online/connection/ConnectionManager.h"
#include "online/social/FacebookInstaller.h"
#include "online/social/SocialServices.h"
#include "platform/app/Engine.h"
#include "platform/scene/Fields.h"
#include "progression/LevelSystemInstaller.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"
#include "progression/features/ProgressFeatureManager.h"
#include "server/LocalServer.h"
#include "ui/popups/PopupController.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Installer {
namespace {

using namespace Revizidur;

void BindAssetSystem(Container& container) {
    AssetSystem::AssetSystemInstaller::Install(container);
    // Lazy, so the loader is made when something first asks for it and not along with the other
    // services.
    container.BindLazy<Util::ImageUtils::UrlImageLoader>();
    Util::DownloadHelper::DownloadExtension::Install(container);
}

void BindInput(Container& container) {
    using namespace NewInputSystem::TouchSystem;
    // The gestures are chosen at compile time: supporting another one means adding its installer
    // to this list.
    InputSystemInstaller<DragInstaller, PinchInstaller, ClickInstaller>::Install(container);
}

void BindNotifications(Container& container) {
    NotificationSystem::LocalNotificationsInstaller::Install(container);
    // The setting is turned into a string of its own, because the installer is handed a
    // std::string.
    NotificationSystem::OneSignalInstaller::Install(container, std::string(BuildSettings::PushId));
    NotificationSystem::NotificationSystemInstaller::Install(container);
}

void BindMarket(Container& container) {
    PurchaseSystem::PurchaseSystemInstaller::Install(container);
    Market::MarketInstaller::Install(container);
}

void BindLiveSystem(Container& container) {
    // Bound under its concrete type, which is how BootGate asks for it when it checks that the
    // remote configuration is ready.
    container.Bind<LiveSystem::RemoteConfigManager>();
    LiveSystem::LiveOpsInstaller::Install(container);
    container.Bind<LiveSystem::PlxManager>();
    container.BindLazy<LiveSystem::ConnectionManager>();
    container.Bind<Backend::FirebaseUserHelper>();
}

// The services that steer the start. BootGate fetches BackgroundContent and ServiceRelay from the
// container in its post-load step, so both must stay bound along with it.
void BindGameFlow(Container& container) {
    container.Bind<Manager::GameManager>();
    container.Bind<Manager::BackgroundContent>();
    container.Bind<Manager::ServiceRelay>();
    container.Bind<Manager::BootGate>();
    container.Bind<Manager::Progress::ProgressFeatureManager>();
}

} // namespace

// Registers the class as a component, so that the "ProjectContext" template can carry it on its
// root node.
NYRA_COMPONENT(ProjectInstaller)

Task<> ProjectInstaller::Start(Engine& engine) {
    engine.loop.SetHurried(true);
    // The services that read these are made once the context is read, by when the workers have read them.
    Util::Singleton::ReadConfigurationsAhead<LevelSystem::StoriesData, LevelSystem::MetaGameData,
                                             Economy::CollectionData, Economy::BoxData, Economy::LevelRewardData,
                                             Economy::DailyRewardData, Dashboard::Prompt::SurveyData,
                                             Market::MarketContainerData, Market::OfferContainerData>(engine.content);
    // Must come before the context is loaded, because the services are made with the context and
    // should find the local server already in place.
    LocalServer::Install(engine.standIns);
    // The pointer stays in the coroutine's frame until Start ends, so the template outlives both
    // the call that takes it by reference and the wait for the screens.
    const std::shared_ptr<Node> context = co_await engine.content.Load<Node>("ProjectContext");
    // Brings the context into the world as nodes that survive scene changes; the services come
    // into being with it.
    engine.world.LoadPersistent(*context);
    co_await engine.standIns.LoadScreens();
}

void ProjectInstaller::Describe(Fields& fields) {
    // Required because InstallBindings dereferences the canvas without a test. The template has to
    // supply it under this name.
    fields.Required("topCanvas", topCanvas);
}

void ProjectInstaller::InstallBindings(Container& container) {
    // Stays first: it opens the save store and runs the migration, and services made later read
    // their values from there.
    Util::Config::ConfigInstaller::Install(container);
    BindAssetSystem(container);
    BindInput(container);
    // The second type is the interface under which the service is requested: BootGate asks for
    // ILanguageController and never names the implementation. The popup controller below follows
    // the same pattern.
    container.Bind<Revizidur::LanguageSystem::LanguageController, Revizidur::LanguageSystem::ILanguageController>();
    container.Bind<Revizidur::PopupSystem::PopupController, Revizidur::PopupSystem::IPopupController>();
    Nyra::AudioSystem::AudioInstaller::Install(container);
    FacebookWrapper::FacebookInstaller::Install(container);
    Backend::FirebaseInstaller::Install(container);
    AdSystem::IronsourceAdInstaller::Install(container);
    BindNotifications(container);
    LevelSystem::LevelSystemInstaller::Install(container);
    Economy::EconomyInstaller::InstallCurrency(container);
    container.Bind<MiniGame::MiniGameManager>();
    BindMarket(container);
    Economy::EconomyInstaller::InstallDailyReward(container);
    container.Bind<SocialServices::Android::SocialServices, SocialServices::ISocialServices>();
    container.Bind<AchievementSystem::AchievementManager>();
    Plx::PlxInstaller::Install(container);
    // Binds the canvas that already exists in the template, where the other services are made by
    // the container. BootGate resets this same object once loading is done.
    container.BindInstance(*topCanvas);
    // BootGate consults this manager and the next one in turn: the policy must be accepted before
    // a required update is looked for.
    container.Bind<PrivacyPolicySystem::PrivacyPolicyManager>();
    container.Bind<ForceUpdateSystem::ForceUpdateManager>();
    Dashboard::Prompt::PromptChain::Install(container);
    container.Bind<Dashboard::EventPopupMemory>();
    BindLiveSystem(container);
    container.Bind<TenjinWrapperSystem::TenjinWrapper>();
    // Last, because BootGate takes nearly all its services from the container while it runs, and
    // their bindings should be in place before it is.
    BindGameFlow(container);
}

} // namespace Com::Pelvanto::Nyra::Installer
