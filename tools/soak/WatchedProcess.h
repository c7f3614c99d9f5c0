#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Soak {

/// A child process, of which both the output and the changes to some folders are heard. It dies with this object.
class WatchedProcess {
public:
    struct Event {
        enum class Kind { Line, FileChange, Silence, End };

        Kind kind;
        std::string line;
    };

    WatchedProcess(std::vector<std::string> command, const std::vector<std::filesystem::path>& folders);
    ~WatchedProcess();
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;

    /// What was printed comes before any change that followed it. The end comes when all that was printed has.
    Event Next(std::chrono::milliseconds patience);

    /// Sends SIGKILL.
    void Kill() const;
    /// Waits for the end, and gives the status as waitpid does.
    int Wait();

private:
    pid_t id = 0;
    int output;
    int changes;
    std::string unread;
    std::optional<int> status;
};

} // namespace Soak
