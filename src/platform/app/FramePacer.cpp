#include "platform/app/FramePacer.h"

#include "platform/async/FrameLoop.h"

#include <thread>

namespace Platform {
namespace {

using SteadyClock = FramePacer::Clock;

constexpr std::chrono::nanoseconds FrameTime(1'000'000'000 / 60);
constexpr std::chrono::microseconds HurriedFrameTime(250);
/// While a load goes on, the undrawn frames get this many times as long as the drawn one took: what is drawn then is
/// the loading panel, which does not need every frame that a slow display could give it.
constexpr int LoadShare = 3;
/// But the panel is drawn at least this often, so that its spinner keeps turning.
constexpr std::chrono::milliseconds LongestUndrawnSpell(100);

class SteadyTiming final : public FramePacer::Timing {
public:
    SteadyClock::time_point Now() const override { return SteadyClock::now(); }
    void SleepUntil(SteadyClock::time_point time) const override { std::this_thread::sleep_until(time); }
};

const SteadyTiming Steady;

} // namespace

FramePacer::FramePacer() : FramePacer(Steady) {}

FramePacer::FramePacer(const Timing& timing) : timing(&timing), due(timing.Now()), returned(due) {}

void FramePacer::AwaitFrame(FrameLoop& loop) {
    const SteadyClock::time_point now = timing->Now();
    due = std::max(due + FrameTime, now);
    // The undrawn frames get a good deal longer than the drawn one took, so that a slow display cannot hold up every
    // step of a load. Once the load is over, the next frame is drawn when it is due.
    const auto spell = std::min<SteadyClock::duration>(LoadShare * (now - returned), LongestUndrawnSpell);
    const SteadyClock::time_point loadUntil = std::max(due, now + spell);
    while (loop.IsHurried() && timing->Now() + HurriedFrameTime < loadUntil) {
        // A load is a long chain of steps of one frame each, and a pause before each would add up to more than the
        // steps take: the others on the cores go first, and the next frame comes at once.
        std::this_thread::yield();
        loop.RunFrame();
    }
    timing->SleepUntil(due);
    returned = timing->Now();
}

} // namespace Platform
