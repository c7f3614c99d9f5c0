#pragma once

#include "platform/local/StandInCatalog.h"
#include "platform/local/Switchboard.h"

#include <filesystem>
#include <memory>

namespace Platform {

class Container;
class IDesktop;
class IStandInScreens;
struct PushMessage;

/// Every embedded stand-in, with their state in one file of the data folder. It needs the FrameLoop, Random and
/// Network, and must outlive the container that it is bound into.
class LocalServices final : public Owner {
public:
    explicit LocalServices(const std::filesystem::path& dataFolder);
    ~LocalServices();

    /// Binds each stand-in as the interfaces of platform/services that it serves.
    void BindInto(Container& container);

    /// Puts the template "StandInScreens" into the World, for as long as that lasts. Needs the ContentStore.
    Task<> LoadScreens();

    /// Without screens, every prompt goes ahead unseen. Without a desktop, nothing leaves the process.
    void SetScreens(IStandInScreens* screens);
    void SetDesktop(IDesktop* desktop);

    /// Gives the services the game's products, achievements and leaderboards. Requests that need them wait.
    void Stock(Task<StandInCatalog> catalog);

    /// Serves a cloud function. The handler takes the request and yields the reply.
    void Deploy(const std::string& function, std::function<Task<Json>(Json)> handler);

    /// For a cloud function: a backend sign-in token, but only for the caller's own id. That is the signed-in
    /// player's, or the device's while nobody is signed in.
    std::optional<std::string> MintTokenForCaller(const std::string& userId);

    /// Makes a service (see ServiceNames.h) or a cloud function behave so from now on.
    void Script(const std::string& name, ServiceMode mode, std::optional<Json> reply = {});

    /// The player opens a push notification. Before the game has started its push service, that launches it.
    void OpenPush(PushMessage message);

    /// A push notification arrives in play.
    void ReceivePush(PushMessage message);

    /// Keeps the calls that the stand-ins receive from now on, for TakeCalls. A game that nobody watches keeps none.
    void KeepCalls();
    /// The calls that the stand-ins have received since the last time.
    std::vector<ServiceCall> TakeCalls();

private:
    struct StandIns;

    Task<> Fill(Task<StandInCatalog> catalog);

    std::unique_ptr<StandIns> all;
};

} // namespace Platform
