/*
 * Runs a neighbouring program as a child process, waits for its end and parses its output as JSON.
 * The output goes to a temporary file and not a pipe, so a long answer cannot fill a buffer and
 * block the child while the parent waits. A failed launch, a non-zero exit and death by a signal
 * all end in the same exception.
 */
#include "bench/Process.h"

#include "bench/Gauges.h"
#include "platform/storage/Files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {
namespace {

/// Gives all that the program wrote to its standard output, or none when it failed.
std::optional<std::string> Capture(std::vector<std::string> words) {
    // The pointers lead into `words`, which must stay unchanged until the spawn. The list has to
    // end with a null.
    std::vector<char*> pointers;
    std::ranges::transform(words, std::back_inserter(pointers), [](std::string& word) { return word.data(); });
    pointers.push_back(nullptr);

    const std::unique_ptr<FILE, decltype(&std::fclose)> output(std::tmpfile(), std::fclose);
    if (!output) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (int status = 0; error != 0 || waitpid(child, &status, 0) != child || status != 0) {
        return std::nullopt;
    }
    // Opening the file anew through /proc reads from its beginning, whereas the shared descriptor
    // stands where the child stopped writing.
    return Platform::Files::Read(fmt::format("/proc/self/fd/{}", fileno(output.get())));
}

} // namespace

Json RunProgram(std::string_view name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), Platform::Files::ProgramFolder() / name);
    const double launch = Gauges::WallMilliseconds();
    const std::optional<std::string> output = Capture(std::move(arguments));
    if (!output) {
        throw std::runtime_error(fmt::format("{} failed", name));
    }
    Json answer = Json::parse(*output);
    if (answer.contains("firstFrameAt")) {
        // With a launch at 5000 and a first frame at 5300.5, `start` is 300.5 ms.
        answer["start"] = std::stod(answer["firstFrameAt"].get<std::string>()) - launch;
    }
    return answer;
}

Json RunBareLoop(const Platform::WindowOptions& window, int frames) {
    return RunProgram("nyra-bare",
                      {std::to_string(window.width), std::to_string(window.height), std::to_string(frames)});
}

} // namespace Bench
