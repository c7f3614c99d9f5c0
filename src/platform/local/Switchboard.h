#pragma once

#include "platform/async/DateTime.h"
#include "platform/async/Enum.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

#include <deque>
#include <map>
#include <optional>

namespace Platform {

enum class ServiceMode { Ok, Fail, Hang, Cancel };
NYRA_ENUM(ServiceMode, Ok, Fail, Hang, Cancel)

/// One call that a stand-in received.
struct ServiceCall {
    std::string service;
    std::string call;
    Json args;
    /// Seconds since the start.
    double time = 0;
};

/// What lies between the game and each stand-in: the network, the way that it has been told to behave, and the log of
/// its calls.
class Switchboard final : public Owner {
public:
    /// How long a request to a service that hangs is waited for.
    static constexpr double TimeLimitSeconds = 20;

    /// Holds from now on, also for requests that are hanging. `reply` replaces the stand-in's own, where it has one.
    void Script(const std::string& service, ServiceMode mode, std::optional<Json> reply = {});

    ServiceMode Mode(const std::string& service) const;
    std::optional<Json> Reply(const std::string& service) const;
    static bool IsOnline();

    /// Never pass a token or a password. E-mail addresses are masked.
    void Record(const std::string& service, const std::string& call, Json args = Json::object());

    /// From now on the calls are kept for TakeCalls; until then nobody reads them, so none is kept.
    void KeepCalls() { keepsCalls = true; }
    /// The calls since the last time, oldest first; only the latest few thousand are kept.
    std::vector<ServiceCall> TakeCalls();

    /// Makes a request over the network: takes a frame or more, then throws the ServiceError that the network or the
    /// service's mode calls for.
    Task<> Reach(std::string service) const;

    /// The same for a request that stays on the device.
    Task<> ReachLocally(std::string service) const;

    /// Takes a frame, and then as long as the service hangs.
    Task<> Outwait(std::string service) const;

private:
    struct Behaviour {
        ServiceMode mode = ServiceMode::Ok;
        std::optional<Json> reply;
    };

    std::map<std::string, Behaviour> scripts;
    std::deque<ServiceCall> calls;
    bool keepsCalls = false;
};

} // namespace Platform
