/*
 * Turns a cloud call into an optional reply. Failures are logged and swallowed here, so a caller
 * cannot tell them apart; a call made before readiness is dropped without a log entry.
 */
#include "online/backend/FirebaseFunctionsWrapper.h"

#include "core/util/PelvantoLogger.h"
#include "platform/services/ServiceError.h"
#include "platform/services/backend/ICloudFunctions.h"

namespace Com::Pelvanto::Nyra::Backend {

Task<std::optional<Json>> FirebaseFunctionsWrapper::CallFunction(std::string name, Json data,
                                                                 CancellationToken cancellationToken) {
    if (!isFirebaseReady) {
        co_return std::nullopt;
    }
    try {
        Json reply = co_await firebaseFunctions.Call(std::move(name), std::move(data));
        // The call is not given the token, so cancelling does not stop the request. It only
        // discards the reply once that arrives.
        cancellationToken.ThrowIfCancelled();
        co_return std::make_optional(std::move(reply));
    } catch (const ServiceError& error) {
        PelvantoLogger::LogWarning(fmt::format("{}: {}", error.what(), error.Code()));
    } catch (const OperationCancelled& cancellation) {
        PelvantoLogger::LogWarning(cancellation.what());
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace Com::Pelvanto::Nyra::Backend
