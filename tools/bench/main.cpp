/*
 * Reads the command line and then does one of two things. With `--trial` it runs that single trial
 * in the given data folder and prints its JSON; otherwise it builds a report and prints the chosen
 * parts one after another.
 */
#include "bench/Report.h"
#include "bench/Trials.h"
#include "platform/app/CommandLine.h"

using namespace Bench;

int main(int argumentCount, char** arguments) try {
    // The same table checks the name given to `--trial` and finds the function to run.
    const std::map<std::string, Platform::Json (*)(const Driver::SessionOptions&)> trials{
        {"prepare", Trials::Prepare}, {"start", Trials::Start},   {"frames", Trials::Frames},
        {"hitches", Trials::Hitches}, {"memory", Trials::Memory}, {"undrawn", Trials::Undrawn}};
    Driver::SessionOptions options;
    // Filled beforehand, so that a command line without parts measures them all.
    std::vector<std::string> parts = Report::Parts();
    std::string trial;

    CLI::App commandLine("Measures Nyra beside a bare drawing loop. See docs/performance.md.");
    commandLine.add_option("parts", parts, "What to measure; all by default")->check(CLI::IsMember(Report::Parts()));
    auto* data = commandLine.add_option("--data", options.dataFolder, "Measure on copies of this saved game");
    data->option_text("DIR");
    commandLine.add_option("--trial", trial, "Run one trial, in the data folder itself, and print its readings")
        ->check(CLI::IsMember(trials))
        ->needs(data);
    AddSizeOption(commandLine, options.window);
    // Returns from `main` by itself when the arguments are wrong or only help was asked for.
    CLI11_PARSE(commandLine, argumentCount, arguments);

    if (!trial.empty()) {
        // The sound is decoded and mixed as for a player, and then thrown away.
        setenv("ALSOFT_DRIVERS", "null", 1);
        options.silent = trial == "prepare" || trial == "undrawn";
        fmt::print("{}\n", trials.at(trial)(options).dump());
        return EXIT_SUCCESS;
    }
    Report report(options.window, options.dataFolder);
    for (const std::string& part : parts) {
        report.Print(part);
    }
    // Missed targets are only printed: the exit code fails on an exception or a bad command line,
    // not on a slow result.
    fmt::print("Targets missed: {}\n", report.Misses());
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "The bench cannot run: {}\n", failure.what());
    return EXIT_FAILURE;
}
