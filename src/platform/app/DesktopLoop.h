#pragma once

#include "platform/async/Task.h"

namespace Platform {

struct Engine;

/// Runs and draws frames, 60 a second, until the window is closed, SIGINT or SIGTERM arrives or the application asks
/// to quit; then tells it that it is quitting. A minimised window pauses the application and runs nothing.
/// When `start`, the application's start, fails, that failure is thrown.
void RunOnDesktop(Engine& engine, const Task<>& start);

} // namespace Platform
