/*
 * Answers GET requests from a folder and spoils the answers as the current manner asks. Each
 * request is counted, its file read and altered, and the result sent in two halves from the
 * server's own threads. The test may change the manner meanwhile, which is why it is atomic.
 */
#include "support/LoopbackServer.h"

#include "platform/storage/Files.h"

#include <httplib.h>

namespace Testing {

namespace {

using Manner = LoopbackServer::Manner;

std::string Spoiled(std::string bytes, Manner manner) {
    if (manner == Manner::CutsShort) {
        // Rounds down: 7 bytes become 3.
        bytes.resize(bytes.size() / 2);
    } else if (manner == Manner::Overruns) {
        bytes += bytes;
    } else if (manner == Manner::WrongBytes) {
        // The length stays right, so only a check of the content can notice. There must be a last
        // byte to change.
        ++bytes.back();
    }
    return bytes;
}

bool SendInHalves(std::string_view bytes, const std::atomic<Manner>& manner, httplib::DataSink& sink) {
    const std::size_t half = bytes.size() / 2;
    sink.write(bytes.data(), half);
    while (manner == Manner::Stalls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Returning false makes httplib give up the response, although the full length was announced.
    return manner != Manner::Drops && sink.write(bytes.data() + half, bytes.size() - half);
}

} // namespace

LoopbackServer::LoopbackServer(std::filesystem::path folder) : server(std::make_unique<httplib::Server>()) {
    // The requests must not wander off to a proxy that the environment names.
    setenv("no_proxy", "127.0.0.1", 1);
    server->Get("/(.*)", [this, folder](const httplib::Request& request, httplib::Response& response) {
        ++requestCount;
        const auto file = Platform::Files::ReadIfPresent(folder / request.matches[1].str());
        if (!file || manner == Manner::Refuses) {
            response.status = file ? 503 : 404;
            return;
        }
        // The body is settled here, but SendInHalves reads the manner again while sending.
        const std::string bytes = Spoiled(*file, manner);
        response.set_content_provider(bytes.size(), "application/octet-stream",
                                      [this, bytes](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          return SendInHalves(bytes, manner, sink);
                                      });
    });
    // Binding before the thread starts makes the port known by the time the constructor returns.
    port = server->bind_to_any_port("127.0.0.1");
    listener = std::jthread([this] { server->listen_after_bind(); });
    while (!server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Must come before stop: it frees a handler that is still stalling, which would otherwise keep
    // the listener thread from being joined.
    manner = Manner::Drops;
    server->stop();
}

} // namespace Testing
