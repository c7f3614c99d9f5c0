/*
 * Fetches the body behind an address in steps of a frame, so that the frames go on meanwhile.
 * Fetch waits a frame, checks the network and passes the gate, then either hands over to a served
 * handler or drives a Transfer until it is whole. All requests share one task that loads the
 * transfer library, and it is replaced only when a load has failed.
 */
#include "platform/assets/WebClient.h"

#include "platform/assets/Network.h"
#include "platform/assets/Transfer.h"
#include "platform/async/Wait.h"
#include "platform/async/WorkerPool.h"

#include <cctype>

namespace Platform {

WebClient::WebClient(const Network& network) : network(network) {}

WebClient::~WebClient() {
    GetLifetime().End();
}

Task<std::string> WebClient::Fetch(WebRequest request) {
    // Starting the load before the first wait gives the worker that frame to get on with it.
    if (network.IsReachable() && !served.contains(request.url)) {
        LoadTransfers();
    }
    co_await NextFrame();
    RequireNetwork(request);
    if (gate) {
        co_await gate(request);
    }
    if (const auto found = served.find(request.url); found != served.end()) {
        co_return co_await found->second();
    }
    LoadTransfers();
    // A copy, since another request may replace `transfers` after a failed load. `curl` is
    // declared before the transfer that refers to it, and so outlives it.
    const Task<std::shared_ptr<const CurlLibrary>> loading = transfers;
    const std::shared_ptr<const CurlLibrary> curl = co_await loading;
    Transfer transfer(*curl, request);
    for (bool whole = false; !whole;) {
        RequireNetwork(request);
        whole = transfer.Advance();
        if (request.onProgress) {
            request.onProgress(transfer.Received());
        }
        co_await NextFrame();
    }
    co_return transfer.TakeBody();
}

void WebClient::LoadTransfers() {
    const bool isLoaded = transfers.Core() != nullptr && transfers.IsSucceeded();
    if (!isLoaded && transfers.IsDone()) {
        transfers = RunInBackground([] { return std::make_shared<const CurlLibrary>(); });
    }
}

std::string WebClient::AddressOf(const std::filesystem::path& path) {
    std::string address = "file://";
    for (const unsigned char character : std::filesystem::absolute(path).lexically_normal().string()) {
        // Any other byte becomes % and two hex digits, so a space is written as %20.
        const bool isPlain =
            std::isalnum(character) != 0 || std::string_view("/-_.").contains(static_cast<char>(character));
        address += isPlain ? std::string(1, static_cast<char>(character)) : fmt::format("%{:02X}", character);
    }
    return address;
}

void WebClient::RequireNetwork(const WebRequest& request) const {
    if (!network.IsReachable()) {
        throw WebError(fmt::format("Cannot fetch {}: there is no network", request.url));
    }
}

} // namespace Platform
