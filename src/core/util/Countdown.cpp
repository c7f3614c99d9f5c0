#include "core/util/Countdown.h"

#include "platform/async/FrameLoop.h"

namespace Com::Pelvanto::Nyra::Util {

namespace {

constexpr double MillisecondsInSecond = 1000;
/// Far beyond any sale or event, and safe to turn into an integer again.
constexpr double Longest = 1e18;

} // namespace

Countdown::Countdown(std::int64_t milliseconds, std::function<void()> onExpired)
    : exactTimeLeft(std::clamp(static_cast<double>(milliseconds), -Longest, Longest)), timeLeft(milliseconds),
      onExpired(std::move(onExpired)) {
    FrameLoop::Get().On(Phase::Update).Subscribe(ticking, [this] { Tick(); });
}

void Countdown::Tick() {
    exactTimeLeft -= FrameLoop::Get().DeltaTime(Clock::Unscaled) * MillisecondsInSecond;
    if (exactTimeLeft >= 0) {
        timeLeft.Set(static_cast<std::int64_t>(exactTimeLeft));
        return;
    }
    ticking.End();
    std::exchange(onExpired, nullptr)();
}

} // namespace Com::Pelvanto::Nyra::Util
