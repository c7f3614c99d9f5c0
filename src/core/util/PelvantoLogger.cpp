#include "core/util/PelvantoLogger.h"

#include "platform/async/Log.h"
#include "platform/async/OperationCancelled.h"

#include <fmt/format.h>

namespace PelvantoLogger {

void LogError(std::string_view message) {
    Platform::Log::Error(message);
}

namespace {

/// The failure's message, then those of the failures nested in it, each after a colon.
std::string Describe(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return fmt::format("{}: {}", error.what(), Describe(cause));
    } catch (...) {
        // A cause that is not an exception has no message to add.
        return error.what();
    }
    return error.what();
}

} // namespace

void LogException(const std::exception_ptr& failure, std::string_view context) {
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::OperationCancelled&) {
        return;
    } catch (const std::exception& error) {
        LogError(context.empty() ? Describe(error) : fmt::format("{}: {}", context, Describe(error)));
    } catch (...) {
        Platform::Log::Exception(failure);
    }
}

} // namespace PelvantoLogger
