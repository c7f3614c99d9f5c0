#include "platform/local/Switchboard.h"

#include "platform/assets/Network.h"
#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"

namespace Platform {

namespace {

constexpr size_t CallsKept = 20'000;

void MaskAddresses(Json& value) {
    if (value.is_structured()) {
        for (Json& member : value) {
            MaskAddresses(member);
        }
    } else if (value.is_string() && value.get_ref<const std::string&>().contains('@')) {
        value = "(hidden)";
    }
}

} // namespace

void Switchboard::Script(const std::string& service, ServiceMode mode, std::optional<Json> reply) {
    scripts[service] = {mode, std::move(reply)};
}

ServiceMode Switchboard::Mode(const std::string& service) const {
    const auto found = scripts.find(service);
    return found == scripts.end() ? ServiceMode::Ok : found->second.mode;
}

std::optional<Json> Switchboard::Reply(const std::string& service) const {
    const auto found = scripts.find(service);
    return found == scripts.end() ? std::nullopt : found->second.reply;
}

bool Switchboard::IsOnline() {
    return Network::Get().IsReachable();
}

void Switchboard::Record(const std::string& service, const std::string& call, Json args) {
    if (!keepsCalls) {
        return;
    }
    MaskAddresses(args);
    calls.push_back({service, call, std::move(args), FrameLoop::Get().Time(Clock::Real)});
    if (calls.size() > CallsKept) {
        calls.pop_front();
    }
}

std::vector<ServiceCall> Switchboard::TakeCalls() {
    std::vector<ServiceCall> taken(std::make_move_iterator(calls.begin()), std::make_move_iterator(calls.end()));
    calls.clear();
    return taken;
}

Task<> Switchboard::Reach(std::string service) const {
    if (IsOnline()) {
        co_await ReachLocally(service);
    } else {
        co_await NextFrame();
    }
    if (!IsOnline()) {
        throw ServiceError(ServiceErrorCode::Offline, fmt::format("There is no connection to {}", service));
    }
}

Task<> Switchboard::ReachLocally(std::string service) const {
    const double deadline = FrameLoop::Get().Time(Clock::Unscaled) + TimeLimitSeconds;
    do {
        co_await NextFrame();
    } while (Mode(service) == ServiceMode::Hang && FrameLoop::Get().Time(Clock::Unscaled) < deadline);

    switch (Mode(service)) {
    case ServiceMode::Ok:
        break;
    case ServiceMode::Fail:
        throw ServiceError(ServiceErrorCode::Unavailable, fmt::format("The request to {} failed", service));
    case ServiceMode::Hang:
        throw ServiceError(ServiceErrorCode::TimedOut, fmt::format("The request to {} timed out", service));
    case ServiceMode::Cancel:
        throw ServiceError(ServiceErrorCode::Cancelled, fmt::format("The request to {} was cancelled", service));
    }
}

Task<> Switchboard::Outwait(std::string service) const {
    do {
        co_await NextFrame();
    } while (Mode(service) == ServiceMode::Hang);
}

} // namespace Platform
