#pragma once

#include "core/analytics/TenjinWrapper.h"
#include "core/config/ConfigManager.h"
#include "engagement/notifications/NotificationInstallers.h"
#include "market/ads/AdInstallers.h"
#include "market/store/PurchaseSystemInstaller.h"
#include "online/account/PlxInstaller.h"
#include "online/backend/FirebaseInstaller.h"
#include "online/social/FacebookInstaller.h"
#include "online/social/SocialServices.h"
#include "platform/assets/ContentStore.h"
#include "platform/assets/Network.h"
#include "platform/assets/WebClient.h"
#include "platform/local/LocalServices.h"
#include "platform/storage/Preferences.h"
#include "server/LocalServer.h"
#include "support/LoopTest.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// Binds the stand-ins and the game's wrappers around them.
inline void InstallOutsideServices(Platform::LocalServices& local, Platform::Container& container) {
    using namespace Revizidur;
    local.BindInto(container);
    Com::Pelvanto::Nyra::LocalServer::Install(local);
    FacebookWrapper::FacebookInstaller::Install(container);
    Com::Pelvanto::Nyra::Backend::FirebaseInstaller::Install(container);
    AdSystem::IronsourceAdInstaller::Install(container);
    NotificationSystem::LocalNotificationsInstaller::Install(container);
    NotificationSystem::OneSignalInstaller::Install(container, "app");
    NotificationSystem::NotificationSystemInstaller::Install(container);
    PurchaseSystem::PurchaseSystemInstaller::Install(container);
    container.Bind<SocialServices::Android::SocialServices, SocialServices::ISocialServices>();
    Plx::PlxInstaller::Install(container);
    container.Bind<Com::Pelvanto::TenjinWrapperSystem::TenjinWrapper>();
}

/// The game's outside services over their stand-ins, without screens. Restart ends a run the way a killed process
/// does: only what was written to the data folder is left.
class ServicesTest : public LoopTest {
protected:
    struct Run {
        explicit Run(const std::filesystem::path& folder) : preferences(folder), config(folder), local(folder) {
            local.KeepCalls();
        }

        Platform::Preferences preferences;
        Com::Pelvanto::Nyra::Util::Config::ConfigManager config;
        Platform::LocalServices local;
        Platform::Container container;
    };

    ServicesTest() { Restart(); }

    /// Leaves the new run unbuilt, so that the test can script the stand-ins and bind more.
    void Restart() {
        run.reset();
        run.emplace(folder.Path());
        InstallOutsideServices(run->local, run->container);
    }

    /// Builds the services and lets them start.
    void Start() {
        run->container.Build();
        RunFor(1);
    }

    template <class T>
    T& Get() {
        return run->container.Get<T>();
    }

    void Script(const std::string& name, Platform::ServiceMode mode, std::optional<Platform::Json> reply = {}) {
        run->local.Script(name, mode, std::move(reply));
    }

    void SetOnline(bool online) {
        network.SetReachability(online ? Platform::Reachability::LocalArea : Platform::Reachability::NotReachable);
    }

    /// The arguments of each such call since the last time that this was asked for it.
    std::vector<Platform::Json> Calls(std::string_view service, std::string_view call) {
        std::ranges::move(run->local.TakeCalls(), std::back_inserter(log));
        std::vector<Platform::Json> found;
        std::erase_if(log, [&](const Platform::ServiceCall& entry) {
            const bool matches = entry.service == service && entry.call == call;
            if (matches) {
                found.push_back(entry.args);
            }
            return matches;
        });
        return found;
    }

    TemporaryFolder folder;
    Platform::Network network{Platform::Reachability::LocalArea};
    Platform::WebClient web{network};
    Platform::ContentStore content{Platform::ContentPlaces::BesideProgram(folder.Path()), web};
    std::vector<Platform::ServiceCall> log;
    std::optional<Run> run;
};

} // namespace Testing
