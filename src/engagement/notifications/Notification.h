#pragma once

#include "core/util/Prelude.h"

#include <string>

namespace Revizidur::NotificationSystem {

/// A request for a local notification. Its texts are already in the player's language.
struct Notification {
    /// A new request replaces the pending or shown notification with the same id.
    int id = -1;
    /// Seconds from now.
    int delay = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Handed back under "data" when the notification launches the game.
    std::string data;
};

} // namespace Revizidur::NotificationSystem
