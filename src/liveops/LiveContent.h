#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

#include <optional>

namespace Com::Pelvanto::Nyra::Backend {
class FirebaseWrapper;
}

/// The call that all live content comes by.
namespace Com::Pelvanto::Nyra::LiveSystem::LiveContent {

/// Calls a cloud function with the game's version. Nothing when no reply comes.
Task<std::optional<Json>> Request(Backend::FirebaseWrapper& firebaseWrapper, std::string function);

} // namespace Com::Pelvanto::Nyra::LiveSystem::LiveContent
