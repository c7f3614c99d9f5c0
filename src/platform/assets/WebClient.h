#pragma once

#include "platform/assets/WebRequest.h"
#include "platform/async/Ambient.h"
#include "platform/async/Task.h"

#include <filesystem>

namespace Platform {

class Network;

/// Fetches addresses without holding up the frame.
class WebClient final : public Ambient<WebClient>, public Owner {
public:
    /// Awaited before a request is sent. It can hold the request back, or throw to fail it.
    using Gate = std::function<Task<>(const WebRequest&)>;

    explicit WebClient(const Network& network) : network(network) {}
    ~WebClient() { GetLifetime().End(); }

    /// The body of the reply, a frame later at the earliest. Throws WebError, also as soon as the network is gone.
    Task<std::string> Fetch(WebRequest request);

    void SetGate(Gate value) { gate = std::move(value); }

    /// The file:// address of a path.
    static std::string AddressOf(const std::filesystem::path& path);

private:
    void RequireNetwork(const WebRequest& request) const;

    const Network& network;
    Gate gate;
};

} // namespace Platform
