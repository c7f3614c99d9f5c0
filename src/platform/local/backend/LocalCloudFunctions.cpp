#include "platform/local/backend/LocalCloudFunctions.h"

#include "platform/services/ServiceError.h"

namespace Platform {

Task<Json> LocalCloudFunctions::Call(std::string function, Json request) {
    switchboard.Record(function, "Call", request);
    co_await switchboard.Reach(name);
    co_await switchboard.Reach(function);
    if (const auto scripted = switchboard.Reply(function)) {
        co_return *scripted;
    }
    const auto handler = handlers.find(function);
    if (handler == handlers.end()) {
        throw ServiceError(ServiceErrorCode::NotFound, fmt::format("There is no function named {}", function));
    }
    co_return co_await handler->second(std::move(request));
}

} // namespace Platform
