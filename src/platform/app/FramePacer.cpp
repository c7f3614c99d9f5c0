#include "platform/app/FramePacer.h"

#include "platform/async/FrameLoop.h"

#include <thread>

namespace Platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds FrameTime(1'000'000'000 / 60);
constexpr std::chrono::microseconds HurriedFrameTime(250);

} // namespace

void FramePacer::AwaitFrame(FrameLoop& loop) {
    due = std::max(due + FrameTime, SteadyClock::now());
    while (loop.IsHurried() && SteadyClock::now() + HurriedFrameTime < due) {
        std::this_thread::sleep_for(HurriedFrameTime);
        loop.RunFrame();
    }
    std::this_thread::sleep_until(due);
}

} // namespace Platform
