/*
 * Starts the game from the command line. The options are filled with defaults, then overwritten by
 * the parsed arguments, and the engine is built from the result and run until the desktop loop
 * returns. A development build can open the test screen instead, before any engine exists here.
 */
#include "BuildSettings.h"
#include "core/boot/ProjectInstaller.h"
#include "engagement/debug/LeakTester.h"
#include "platform/app/CommandLine.h"
#include "platform/app/DesktopLoop.h"
#include "platform/app/Engine.h"
#include "platform/async/TimeSource.h"

using namespace Com::Pelvanto::Nyra;
using namespace Platform;

namespace {

void PrintCalls(LocalServices& standIns) {
    for (const ServiceCall& call : standIns.TakeCalls()) {
        // Invalid UTF-8 in the arguments is replaced, since a strict dump would throw.
        fmt::print("{} {} {}\n", call.service, call.call,
                   call.args.dump(-1, ' ', false, Json::error_handler_t::replace));
        // Flushed line by line, so that a program reading the output through a pipe gets each call
        // promptly.
        std::fflush(stdout);
    }
}

} // namespace

// The try covers the whole body, so a std::exception from the setup or the run ends in a message
// and a failure code.
int main(int argumentCount, char** arguments) try {
    EngineOptions options{.window = {.title = "Nyra", .width = 1600, .height = 800, .fitsDisplay = true},
                          .contentAddress = std::string(BuildSettings::ContentAddress)};

    CLI::App commandLine("Nyra, a hidden-object detective game");
    commandLine.add_option("--data", options.dataFolder, "Where to keep the saved game")->option_text("DIR");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    bool logCalls = false;
    commandLine.add_flag("--log-calls", logCalls, "Print each call to the stand-in services");
    commandLine.set_version_flag("--version", std::string(BuildSettings::Version));
    AddSizeOption(commandLine, options.window);
#if NYRA_DEVELOPMENT
    bool debugTools = false;
    commandLine.add_flag("--debug-tools", debugTools, "Open the test screen");
#endif
    // Returns from main by itself on a bad argument, and also after --help or --version.
    CLI11_PARSE(commandLine, argumentCount, arguments);
    if (options.dataFolder.empty()) {
        options.dataFolder = DataFolder::DefaultPath("nyra");
    }

#if NYRA_DEVELOPMENT
    if (debugTools) {
        Debug::LeakTester::RunTestScreen(options);
        return EXIT_SUCCESS;
    }
#endif

    const SystemTime time;
    Engine engine(options, time);
    // Declared after the engine and so destroyed before it, as the subscription's callback refers
    // to the engine.
    Lifetime logging;
    if (logCalls) {
        engine.standIns.KeepCalls();
        engine.loop.On(Phase::Cleanup).Subscribe(logging, [&engine] { PrintCalls(engine.standIns); });
    }
    RunOnDesktop(engine, Installer::ProjectInstaller::Start(engine));
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "Nyra cannot run: {}\n", failure.what());
    return EXIT_FAILURE;
}
