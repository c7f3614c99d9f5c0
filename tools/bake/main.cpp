/*
 * Reads the folders from the command line, runs the baker on them and prints the problems it
 * returns to stderr. The exit code is a failure when there is a problem or an exception, so a
 * calling script can stop on it.
 */
#include "bake/pipeline/Baker.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) try {
    Bake::BakeFolders folders;
    CLI::App command("Turns assets/ into a catalogue and bundles, and checks them.");
    command.add_option("--project", folders.project, "The folder that holds assets/")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("--output", folders.output, "Receives content/ and remote/")->required();
    command.add_option("--cache", folders.cache, "Keeps earlier results; by default build/bake-cache")
        ->envname("NYRA_BAKE_CACHE");
    CLI11_PARSE(command, argc, argv);
    // Has to follow the parsing, because the default lies inside the project folder given there.
    if (folders.cache.empty()) {
        folders.cache = folders.project / "build" / "bake-cache";
    }

    const std::vector<std::string> problems = Bake::Baker(folders).Run();
    for (const std::string& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return EXIT_FAILURE;
}
