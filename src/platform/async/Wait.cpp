/*
 * Builds the waits out of conditions that the frame loop polls. Delays compute their due frame or
 * time once, when called, and go through WaitUntil, which polls in the update phase; Yield polls
 * in a phase of its caller's choice.
 */
#include "platform/async/Wait.h"

namespace Platform {
namespace {

/// Keeps a sum of frame times that falls a hair short of a delay from costing another frame.
constexpr double Tolerance = 1e-6;

// The unused `owner` matters: as a Lifetime parameter it binds the coroutine, so its end destroys
// the frame before `action` can run.
Task<> CallAfter(Lifetime& /*owner*/, Task<> delay, Function<void()> action) {
    co_await delay;
    action();
}

} // namespace

Task<> Yield(Phase phase, CancellationToken token) {
    return FrameLoop::Get().Poll(phase, [] { return true; }, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int count, CancellationToken token) {
    const FrameLoop& loop = FrameLoop::Get();
    return WaitUntil([&loop, due = loop.FrameCount() + count] { return loop.FrameCount() >= due; }, std::move(token));
}

Task<> Delay(double seconds, Clock clock, CancellationToken token) {
    const FrameLoop& loop = FrameLoop::Get();
    // At time 2 a delay of 0.5 is due at 2.499999, so a clock that has summed to 2.4999999 already
    // ends it.
    const double due = loop.Time(clock) + seconds - Tolerance;
    return WaitUntil([&loop, clock, due] { return loop.Time(clock) >= due; }, std::move(token));
}

Task<> WaitUntil(Function<bool()> condition, CancellationToken token) {
    return FrameLoop::Get().Poll(Phase::Update, std::move(condition), std::move(token));
}

Task<> WaitWhile(Function<bool()> condition, CancellationToken token) {
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

void After(Lifetime& owner, double seconds, Clock clock, Function<void()> action) {
    CallAfter(owner, Delay(seconds, clock), std::move(action)).Forget();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (const Task<>& task : tasks) {
        try {
            // Waiting in turn does not run the tasks in turn, as they have already started. If the
            // second and fourth of five fail, the fourth is logged and the second is thrown after
            // the fifth ends.
            co_await task;
        } catch (...) {
            if (first) {
                Log::Exception(std::current_exception());
            } else {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

} // namespace Platform
