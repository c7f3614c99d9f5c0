#pragma once

#include "platform/async/Log.h"
#include "support/TemporaryFolder.h"

#include <exception>
#include <string_view>

/// The fuzz targets. Each feeds its input to the code that the game reads such data with, and fails only on a crash,
/// a hang, a report of the sanitizers, or a broken promise of that code.
namespace Fuzzing {

void Config(std::string_view input);
void Progress(std::string_view input);
void Catalogue(std::string_view input);
void Replies(std::string_view input);
void Conditions(std::string_view input);
void RichText(std::string_view input);

/// An empty folder for the run, and a log that is not written out: nearly every input is refused with a message.
struct Fixture {
    Testing::TemporaryFolder folder;
    Platform::Log::Capture quiet{[](std::string_view) {}};
};

/// Stops the run, as a crash would, with `what` when `holds` is false.
void Expect(bool holds, std::string_view what);

/// Runs `work` as the game's callers do, which take any std::exception as a refusal of the input.
template <class Work>
void Refusable(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a refusal is an answer, and the input is done.
    }
}

} // namespace Fuzzing
