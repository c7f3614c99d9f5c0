/*
 * Turns messages and exceptions into entries for one current sink, or standard error without one.
 * Exception sorts a failure by type and passes the text from Describe to Error. One mutex covers
 * the sink and the writing, so entries do not interleave.
 */
#include "platform/async/Log.h"

#include "platform/async/OperationCancelled.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform::Log {
namespace {

// Recursive, so that a sink, or a thread that is holding entries back, can itself log without
// deadlock.
std::recursive_mutex mutex;
Capture::Sink currentSink;

} // namespace

void Error(std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(message);
    } else {
        // Not fmt::print, which throws when the log is itself on a full disk.
        std::fputs(fmt::format("error: {}\n", message).c_str(), stderr);
    }
}

std::unique_lock<std::recursive_mutex> HoldBack() {
    return std::unique_lock(mutex);
}

void Exception(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCancelled&) {
        return;
    } catch (const std::exception& error) {
        Error(Describe(error));
    } catch (...) {
        Error("Unknown failure");
    }
}

std::string Describe(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        // Recurses down the nesting: A holding B holding C gives "A: B: C".
        return std::string(error.what()) + ": " + Describe(cause);
    } catch (...) {
        // A cause that is not an exception has no message to add.
        return error.what();
    }
    return error.what();
}

Capture::Capture(Sink sink) {
    const std::scoped_lock lock(mutex);
    previous = std::exchange(currentSink, std::move(sink));
}

// Restores the sink found at construction, so captures must end in reverse order.
Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(previous);
}

} // namespace Platform::Log
