/*
 * Writes errors to the platform's log, sorting a caught failure by its type: cancellations are
 * dropped, standard exceptions are described with their context, and anything else is handed over
 * whole.
 */
#include "core/util/PelvantoLogger.h"

#include "platform/async/Log.h"
#include "platform/async/OperationCancelled.h"

#include <fmt/format.h>

namespace PelvantoLogger {

void LogError(std::string_view message) {
    Platform::Log::Error(message);
}

void LogException(const std::exception_ptr& failure, std::string_view context) {
    try {
        // Rethrowing is how the type is found out, so `failure` must hold an exception.
        std::rethrow_exception(failure);
    } catch (const Platform::OperationCancelled&) {
        return;
    } catch (const std::exception& error) {
        LogError(context.empty() ? Platform::Log::Describe(error)
                                 : fmt::format("{}: {}", context, Platform::Log::Describe(error)));
    } catch (...) {
        Platform::Log::Exception(failure);
    }
}

} // namespace PelvantoLogger
