#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

#include <optional>

namespace Platform {
class ICloudFunctions;
}

namespace Com::Pelvanto::Nyra::Backend {

/// The one way to the game's server-side logic.
class FirebaseFunctionsWrapper final : public Owner {
public:
    explicit FirebaseFunctionsWrapper(ICloudFunctions& firebaseFunctions) : firebaseFunctions(firebaseFunctions) {}

    void SetFirebaseReady(bool ready) { isFirebaseReady = ready; }

    /// Yields what the function returned; or nothing when the backend is not ready, the call fails, or the token has
    /// been cancelled by the time the reply comes. Never throws.
    Task<std::optional<Json>> CallFunction(std::string name, Json data, CancellationToken cancellationToken = {});

private:
    ICloudFunctions& firebaseFunctions;
    bool isFirebaseReady = false;
};

} // namespace Com::Pelvanto::Nyra::Backend
