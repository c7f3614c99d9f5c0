#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Testing {

/// Serves a folder over HTTP on this machine, well or badly.
class LoopbackServer {
public:
    enum class Manner {
        Well,
        Stalls,     ///< Sends the first half, and the rest once the manner has changed.
        Drops,      ///< Hangs up after the first half.
        CutsShort,  ///< Passes the first half off as the whole.
        Overruns,   ///< Sends more than there is.
        WrongBytes, ///< Changes the last byte.
        Refuses,    ///< Answers 503.
    };

    explicit LoopbackServer(std::filesystem::path folder);
    ~LoopbackServer();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    void SetManner(Manner value) { manner = value; }
    int RequestCount() const { return requestCount; }

private:
    std::unique_ptr<httplib::Server> server;
    std::atomic<Manner> manner = Manner::Well;
    std::atomic<int> requestCount = 0;
    int port = 0;
    std::jthread listener;
};

} // namespace Testing
