#include "platform/local/LocalServices.h"

#include "platform/assets/ContentStore.h"
#include "platform/inject/Container.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/backend/LocalAnalytics.h"
#include "platform/local/backend/LocalBackend.h"
#include "platform/local/backend/LocalCloudFunctions.h"
#include "platform/local/backend/LocalCrashReports.h"
#include "platform/local/backend/LocalRemoteConfig.h"
#include "platform/local/commerce/LocalAds.h"
#include "platform/local/commerce/LocalAttribution.h"
#include "platform/local/commerce/LocalStore.h"
#include "platform/local/games/LocalAccounts.h"
#include "platform/local/games/LocalGameServices.h"
#include "platform/local/games/LocalLeaderboards.h"
#include "platform/local/notifications/LocalNotificationCentre.h"
#include "platform/local/notifications/LocalPush.h"
#include "platform/local/screens/StandInScreens.h"
#include "platform/local/social/LocalFacebook.h"
#include "platform/local/social/LocalPlayGames.h"
#include "platform/local/social/LocalReview.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"

namespace Platform {

struct LocalServices::StandIns {
    explicit StandIns(const std::filesystem::path& file) : context(file) {}

    StandInContext context;
    LocalBackend backend{context};
    LocalAnalytics analytics{context};
    LocalCrashReports crashReports{context};
    LocalRemoteConfig remoteConfig{context};
    LocalCloudFunctions functions{context};
    LocalGameServices gameServices{context};
    LocalAccounts accounts{context};
    LocalLeaderboards leaderboards{context, accounts};
    LocalFacebook facebook{context, accounts};
    LocalPlayGames playGames{context};
    LocalReview review{context};
    LocalStore store{context};
    LocalAds ads{context};
    LocalAttribution attribution{context};
    LocalNotificationCentre notifications{context};
    LocalPush push{context, notifications};
    LocalDevice device{context, notifications};
};

LocalServices::LocalServices(const std::filesystem::path& dataFolder)
    : all(std::make_unique<StandIns>(dataFolder / "StandIns.sqlite")) {}

LocalServices::~LocalServices() = default;

void LocalServices::BindInto(Container& container) {
    container.BindInstance<LocalBackend, IBackend, IBackendAuth, IRealtimeDatabase>(all->backend);
    container.BindInstance<IAnalytics>(all->analytics);
    container.BindInstance<ICrashReports>(all->crashReports);
    container.BindInstance<IRemoteConfig>(all->remoteConfig);
    container.BindInstance<ICloudFunctions>(all->functions);
    container.BindInstance<IGameServices>(all->gameServices);
    container.BindInstance<IAccounts>(all->accounts);
    container.BindInstance<ILeaderboards>(all->leaderboards);
    container.BindInstance<IFacebook>(all->facebook);
    container.BindInstance<IPlayGames>(all->playGames);
    container.BindInstance<IReview>(all->review);
    container.BindInstance<IStore>(all->store);
    container.BindInstance<IAdMediation>(all->ads);
    container.BindInstance<IAttribution>(all->attribution);
    container.BindInstance<INotificationCentre>(all->notifications);
    container.BindInstance<IPush>(all->push);
    container.BindInstance<LocalDevice, IDeviceInfo, IHaptics, ILauncher, IShareSheet>(all->device);
}

Task<> LocalServices::LoadScreens() {
    const auto layout = co_await ContentStore::Get().Load<Node>("StandInScreens");
    auto& screens = Instantiate(*layout, World::Get().Persistent()).Require<StandInScreens>();
    SetScreens(&screens);
    // Holding the template keeps its prototypes and sprites.
    screens.GetLifetime().OnEnd(Guard([this, layout] { SetScreens(nullptr); }));
}

void LocalServices::SetScreens(IStandInScreens* screens) {
    all->context.screens = screens;
}

void LocalServices::SetDesktop(IDesktop* desktop) {
    all->context.desktop = desktop;
}

void LocalServices::Stock(Task<StandInCatalog> catalog) {
    all->context.stocked = Fill(std::move(catalog));
}

void LocalServices::Deploy(const std::string& function, std::function<Task<Json>(Json)> handler) {
    all->functions.Deploy(function, std::move(handler));
}

std::optional<std::string> LocalServices::MintTokenForCaller(const std::string& userId) {
    const auto player = all->accounts.Player();
    if (userId != (player ? player->id : all->device.UniqueId())) {
        return std::nullopt;
    }
    return all->backend.MintToken(userId);
}

void LocalServices::Script(const std::string& name, ServiceMode mode, std::optional<Json> reply) {
    all->context.switchboard.Script(name, mode, std::move(reply));
}

void LocalServices::OpenPush(PushMessage message) {
    all->push.Open(std::move(message));
}

void LocalServices::ReceivePush(PushMessage message) {
    all->push.Receive(std::move(message));
}

void LocalServices::KeepCalls() {
    all->context.switchboard.KeepCalls();
}

std::vector<ServiceCall> LocalServices::TakeCalls() {
    return all->context.switchboard.TakeCalls();
}

Task<> LocalServices::Fill(Task<StandInCatalog> catalog) {
    try {
        all->context.catalog = co_await catalog;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Platform
