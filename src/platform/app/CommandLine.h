/*
 * Adds a window size option to a command line, accepting sides from 120 to 8192.
 */
#pragma once

#include "platform/render/Window.h"

#include <CLI/CLI.hpp>

namespace Platform {

/// Adds `--size 1300x600`, which sets the size in `window`.
inline void AddSizeOption(CLI::App& commandLine, WindowOptions& window) {
    constexpr int SmallestSide = 120;
    constexpr int LargestSide = 8192;
    // Captures window by reference, so the options must still exist when the command line is
    // parsed.
    const auto setSize = [&window](const std::pair<int, int>& size) {
        std::tie(window.width, window.height) = size;
        window.fitsDisplay = false;
    };
    commandLine.add_option_function<std::pair<int, int>>("--size", setSize, "The size of the window")
        ->delimiter('x')
        ->check(CLI::Range(SmallestSide, LargestSide))
        ->option_text("WIDTHxHEIGHT");
}

} // namespace Platform
