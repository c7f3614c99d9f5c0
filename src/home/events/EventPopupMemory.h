#pragma once

namespace Com::Pelvanto::Nyra::Dashboard {

/// What the home screen remembers of event popups for a whole run of the game.
struct EventPopupMemory {
    bool eventShowed = false;
};

} // namespace Com::Pelvanto::Nyra::Dashboard
