/*
 * Serves one game session to a caller, line by line. Each non-empty line of standard input goes to
 * Execute, and its JSON answer leaves as one line on standard output. The session is built once
 * the options are complete, and the loop ends with the input or when the game asks to quit.
 */
#include "driver/Commands.h"
#include "platform/app/CommandLine.h"

#include <iostream>

using namespace Driver;

int main(int argumentCount, char** arguments) try {
    SessionOptions options;
    const auto setClock = [&options](const std::string& text) {
        const std::optional<DateTime> time = DateTime::Parse(text);
        options.clock = time ? *time : throw CLI::ConversionError(text, "--clock");
    };

    CLI::App commandLine("Runs Nyra without a display, on JSON commands from standard input. See docs/driver.md.");
    commandLine.add_option("--data", options.dataFolder, "The data folder")->required()->option_text("DIR");
    commandLine.add_option_function<std::string>("--clock", setClock, "The local time at the start");
    commandLine.add_option("--seed", options.seed, "The seed of all chance");
    AddSizeOption(commandLine, options.window);
    CLI11_PARSE(commandLine, argumentCount, arguments);

    GameSession game(options);
    for (std::string line; !FrameLoop::Get().IsQuitRequested() && std::getline(std::cin, line);) {
        if (!line.empty()) {
            // Broken UTF-8 in an answer is replaced, as dump would otherwise throw and end the
            // session. The flush lets a caller wait for an answer before it sends the next
            // command.
            std::cout << Execute(game, line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
        }
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "The driver cannot run: {}\n", failure.what());
    return EXIT_FAILURE;
}
