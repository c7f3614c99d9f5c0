#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

/// The cloud functions whose replies follow the calendar. A day is the device's own, as on the daily leaderboards.
namespace Com::Pelvanto::Nyra::LocalServer::LiveFunctions {

/// Today's challenge and those of the last weeks. Each is a built-in story level, drawn by its date.
Task<Json> GetDailyChallenge();

/// The running round of each recurring event.
Task<Json> GetEvents();

} // namespace Com::Pelvanto::Nyra::LocalServer::LiveFunctions
