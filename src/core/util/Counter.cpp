#include "core/util/Counter.h"

#include "core/util/DateTimeHelper.h"
#include "platform/async/Wait.h"

namespace Revizidur::TimeSystem::Counter {

namespace {

/// Counts in double precision: a float that holds some days is too coarse to lose the time of one frame.
Task<> CountDown(Lifetime& /*owner*/, double seconds, Clock clock, Tick onTick) {
    co_await NextFrame();
    while (seconds > 0) {
        seconds -= FrameLoop::Get().DeltaTime(clock);
        onTick(static_cast<float>(seconds));
        co_await NextFrame();
    }
}

} // namespace

Task<> GetCounter(Lifetime& owner, float seconds, Tick onTick) {
    return CountDown(owner, seconds, Clock::Scaled, std::move(onTick));
}

Task<> GetUnscaledCounter(Lifetime& owner, float seconds, Tick onTick) {
    return CountDown(owner, seconds, Clock::Unscaled, std::move(onTick));
}

Task<> GetCounter(Lifetime& owner, DateTime future, Tick onTick) {
    return GetCounter(owner, DateTimeHelper::GetSeconds(future), std::move(onTick));
}

Task<> GetUnscaledCounter(Lifetime& owner, DateTime future, Tick onTick) {
    return GetUnscaledCounter(owner, DateTimeHelper::GetSeconds(future), std::move(onTick));
}

} // namespace Revizidur::TimeSystem::Counter
