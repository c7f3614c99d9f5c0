/*
 * Gives the reason that GameManager publishes to the home screen; NYRA_ENUM repeats the list, so a
 * new value belongs in both.
 */
#pragma once

#include "platform/async/Enum.h"

namespace Com::Pelvanto::Nyra::Manager {

/// Why the home screen opens.
enum class DashboardOpenStatus {
    JustOpened,
    FromGame,
    FromDailyChallenge,
    FromSpecialEvent,
    OpenStory,
    FirstOpen,
    FromIntro
};
NYRA_ENUM(DashboardOpenStatus, JustOpened, FromGame, FromDailyChallenge, FromSpecialEvent, OpenStory, FirstOpen,
          FromIntro)

} // namespace Com::Pelvanto::Nyra::Manager
