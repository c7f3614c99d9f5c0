/*
 * Starts a program and merges two sources, its standard output and inotify's news of some folders,
 * into one series of events. The folders are watched before the program starts, so its first
 * changes are heard too. Bytes read from the pipe gather in a buffer until they hold a whole line.
 * The destructor kills and reaps the child before it closes the descriptors.
 */
#include "soak/WatchedProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>

namespace Soak {
namespace {

// Fits calls that return a negative number and set errno. posix_spawn returns its error number
// instead, and is checked separately.
template <class Result>
Result Checked(Result result) {
    return result >= 0 ? result : throw std::system_error(errno, std::generic_category(), "Cannot watch a process");
}

} // namespace

WatchedProcess::WatchedProcess(std::vector<std::string> command, const std::vector<std::filesystem::path>& folders)
    : changes(Checked(inotify_init1(IN_CLOEXEC))) {
    for (const std::filesystem::path& folder : folders) {
        Checked(inotify_add_watch(changes, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO));
    }
    std::array<int, 2> ends{};
    Checked(pipe2(ends.data(), O_CLOEXEC));
    output = ends[0];

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close on exec, but the copy made here doesn't inherit that flag, so the child
    // keeps only its standard output.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, read would not return 0 after the child's death, and
    // End would not come.
    close(ends[1]);
    if (failure != 0) {
        throw std::system_error(failure, std::generic_category(), "Cannot start " + command[0]);
    }
}

WatchedProcess::~WatchedProcess() {
    Kill();
    Wait();
    close(output);
    close(changes);
}

WatchedProcess::Event WatchedProcess::Next(std::chrono::milliseconds patience) {
    using enum Event::Kind;
    std::array<char, 4096> bytes{};
    while (!unread.contains('\n')) {
        std::array<pollfd, 2> sources{{{output, POLLIN}, {changes, POLLIN}}};
        if (Checked(poll(sources.data(), sources.size(), static_cast<int>(patience.count()))) == 0) {
            return {Silence};
        }
        // Output goes first if both are ready. A hang-up also sets revents, so the closed pipe is
        // read and gives 0. One read of the changes may take several, which then count as one
        // event.
        if (sources[0].revents == 0) {
            Checked(read(changes, bytes.data(), bytes.size()));
            return {FileChange};
        }
        const ssize_t count = Checked(read(output, bytes.data(), bytes.size()));
        if (count == 0) {
            return {End};
        }
        unread.append(bytes.data(), count);
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return {Line, std::move(line)};
}

void WatchedProcess::Kill() const {
    if (!status) {
        kill(id, SIGKILL);
    }
}

int WatchedProcess::Wait() {
    // A child can be reaped only once, so the status is kept for later calls, and tells Kill that
    // the process number may by now belong to another process.
    if (!status) {
        waitpid(id, &status.emplace(), 0);
    }
    return *status;
}

} // namespace Soak
