#pragma once

#include "core/util/Prelude.h"
#include "platform/async/DateTime.h"
#include "platform/async/Task.h"

/// Countdowns. Each calls `onTick` once a frame with the seconds left, last with 0 or less, and ends in the frame
/// after. Keep the task and Stop it, or reset `owner`, to end one early.
namespace Revizidur::TimeSystem::Counter {

using Tick = std::function<void(float secondsLeft)>;

Task<> GetCounter(Lifetime& owner, float seconds, Tick onTick);
Task<> GetUnscaledCounter(Lifetime& owner, float seconds, Tick onTick);
Task<> GetCounter(Lifetime& owner, DateTime future, Tick onTick);
Task<> GetUnscaledCounter(Lifetime& owner, DateTime future, Tick onTick);

} // namespace Revizidur::TimeSystem::Counter
