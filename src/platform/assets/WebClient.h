#pragma once

#include "platform/assets/WebRequest.h"
#include "platform/async/Ambient.h"
#include "platform/async/Task.h"

#include <filesystem>
#include <map>
#include <memory>

namespace Platform {

class CurlLibrary;
class Network;

/// Fetches addresses without holding up the frame.
class WebClient final : public Ambient<WebClient>, public Owner {
public:
    /// Awaited before a request is sent. It can hold the request back, or throw to fail it.
    using Gate = std::function<Task<>(const WebRequest&)>;
    /// Yields the body of a reply.
    using Handler = std::function<Task<std::string>()>;

    explicit WebClient(const Network& network);
    ~WebClient();

    /// The body of the reply, a frame later at the earliest. Throws WebError, also as soon as the network is gone.
    Task<std::string> Fetch(WebRequest request);

    void SetGate(Gate value) { gate = std::move(value); }

    /// Answers an address from inside the process, for a stand-in. The network and the gate count as for any other.
    void Serve(std::string url, Handler handler) { served[std::move(url)] = std::move(handler); }

    /// The file:// address of a path.
    static std::string AddressOf(const std::filesystem::path& path);

private:
    /// The transfer library, which a worker thread begins to load for the first request that needs it: its symbols
    /// take milliseconds to look up, in which the frames go on. A load that failed is tried again by the next request.
    void LoadTransfers();
    void RequireNetwork(const WebRequest& request) const;

    const Network& network;
    Gate gate;
    std::map<std::string, Handler> served;
    Task<std::shared_ptr<const CurlLibrary>> transfers;
};

} // namespace Platform
