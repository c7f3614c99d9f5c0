#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/backend/ICloudFunctions.h"

namespace Platform {

/// Runs the cloud functions that the game has deployed here. A call passes the backend and then the function, and
/// either can be scripted.
class LocalCloudFunctions final : public ICloudFunctions, public StandIn {
public:
    /// Takes the request and yields the reply.
    using Handler = std::function<Task<Json>(Json)>;

    explicit LocalCloudFunctions(StandInContext& context) : StandIn(context, ServiceNames::Backend) {}

    void Deploy(const std::string& function, Handler handler) { handlers[function] = std::move(handler); }

    Task<Json> Call(std::string function, Json request) override;

private:
    std::map<std::string, Handler> handlers;
};

} // namespace Platform
