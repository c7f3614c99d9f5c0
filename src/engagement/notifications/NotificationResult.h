#pragma once

#include "core/util/Prelude.h"
#include "platform/storage/Json.h"

#include <optional>
#include <string>

namespace Revizidur::NotificationSystem {

/// A notification that opened the game or reached it in play.
struct NotificationResult {
    std::string notificationId;
    std::string title;
    std::string body;
    std::optional<std::string> launchURL;
    std::optional<std::string> subtitle;
    /// Always an object. It comes from outside: read it through PushPayload.
    Json additionalData = Json::object();
    /// The action button that was pressed.
    std::optional<std::string> actionID;
};

} // namespace Revizidur::NotificationSystem
