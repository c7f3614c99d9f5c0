/*
 * Runs the one job that the command line names and turns its outcome into an exit status. A test
 * makes its whole run and then prints its tally; the other two kinds are a single life of the
 * game. All work in one data folder, either given and kept, or temporary and removed at the end.
 */
#include "soak/KillRun.h"
#include "soak/MonkeyRun.h"
#include "soak/Victim.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Soak;

struct Job {
    std::string kind;
    std::uint64_t seed = 1;
    int count = 0;
    fs::path dataFolder;
};

/// For these, the count is of the lives before this one, each of which is given a day.
void Live(const Job& job) {
    // Moves the clock by whole days: with a count of 3, this life begins three days after the
    // default time.
    Driver::SessionOptions options{.dataFolder = job.dataFolder, .seed = job.seed};
    options.clock = options.clock.AddDays(job.count);
    Victim victim(options);
    victim.Start();
    // PlayForEver doesn't return, so a victim ends by being killed or by an exception.
    job.kind == "victim" ? victim.PlayForEver() : victim.Win();
}

// The tally is printed only if Run returns; a failure leaves just the message on standard error.
// Its map keeps the lines sorted by name.
void Test(const Job& job) {
    Tally tally;
    if (job.kind == "monkey") {
        MonkeyRun(job.dataFolder, job.seed, tally).Run(job.count);
    } else {
        KillRun(job.dataFolder, job.seed, tally).Run(job.count);
    }
    std::string lines;
    for (const auto& [what, times] : tally) {
        lines += fmt::format("{}\t{}\n", times, what);
    }
    fmt::print("{}", lines);
}

} // namespace

int main(int argumentCount, char** arguments) try {
    Job job;
    CLI::App commandLine("Runs one seed of a stress test of Nyra, and prints what happened. See docs/stress.md.");
    commandLine.add_option("kind", job.kind, "The test; the last two are the processes that \"kills\" starts")
        ->required()
        ->check(CLI::IsMember({"monkey", "kills", "victim", "survivor"}));
    commandLine.add_option("--seed", job.seed, "The seed of all chance");
    commandLine.add_option("--count", job.count, "How many actions or kills")->required();
    commandLine.add_option("--data", job.dataFolder, "A data folder to use and keep")->option_text("DIR");
    CLI11_PARSE(commandLine, argumentCount, arguments);

    // Remembered now, because the path is filled in below and would no longer tell whether the
    // folder may be deleted.
    const bool isTemporary = job.dataFolder.empty();
    if (isTemporary) {
        job.dataFolder = fs::temp_directory_path() / fmt::format("nyra-soak-{}", getpid());
        // Process numbers are reused, so an earlier run that was cut short may have left a folder
        // of this name.
        fs::remove_all(job.dataFolder);
    }
    int status = EXIT_SUCCESS;
    // Caught here, not by the outer handler, so that the temporary folder is still removed and the
    // message names the kind, seed and count to repeat.
    try {
        job.kind == "monkey" || job.kind == "kills" ? Test(job) : Live(job);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{} --seed {} --count {}: {}\n", job.kind, job.seed, job.count, failure.what());
        status = EXIT_FAILURE;
    }
    if (isTemporary) {
        fs::remove_all(job.dataFolder);
    }
    return status;
} catch (const std::exception& failure) {
    fmt::print(stderr, "The soak cannot run: {}\n", failure.what());
    return EXIT_FAILURE;
}
