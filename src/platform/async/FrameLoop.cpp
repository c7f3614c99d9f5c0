/*
 * Drives a frame: the clocks advance once, then the phases run in enum order, with FixedUpdate
 * repeated until the scaled time owed is used up. Each phase runs the posted actions, then resumes
 * the waits that Poll queued for it, then tells its subscribers. Waits hold their tasks weakly, so
 * a wait whose task is gone drops out at the next pass.
 */
#include "platform/async/FrameLoop.h"

#include "platform/async/TimeSource.h"
#include "platform/async/WorkerPool.h"

namespace Platform {
namespace {

constexpr double LongestScaledFrame = 1.0 / 3;

} // namespace

FrameLoop::FrameLoop(const TimeSource& time) : time(time), unscaledTime(time.Seconds()) {}

FrameLoop::~FrameLoop() {
    GetLifetime().End();
}

void FrameLoop::RunFrame() {
    AdvanceClocks();
    Run(Phase::Input);
    // What is left below one step carries over to the next frame: 0.05 seconds owed give two steps
    // and leave about 0.01.
    for (; fixedTimeOwed >= FixedDeltaTime; fixedTimeOwed -= FixedDeltaTime) {
        Run(Phase::FixedUpdate);
    }
    for (auto phase = static_cast<size_t>(Phase::Update); phase < PhaseCount; ++phase) {
        Run(static_cast<Phase>(phase));
    }
}

Task<> FrameLoop::Poll(Phase phase, Function<bool()> ready, CancellationToken token) {
    auto state = Detail::MakeRecycled<Detail::TaskState<void>>();
    phases[static_cast<size_t>(phase)].waits.push_back({state, std::move(ready), std::move(token)});
    return Task<>(std::move(state));
}

double FrameLoop::Time(Clock clock) const {
    if (clock == Clock::Real) {
        return time.Seconds();
    }
    return clock == Clock::Scaled ? scaledTime : unscaledTime;
}

void FrameLoop::SetFocused(bool value) {
    // Leaving goes out only on a real change, and before the new value is set, so its subscribers
    // still see the old state.
    if (!value && focused.Value()) {
        leaving.Publish();
    }
    focused.Set(value);
}

void FrameLoop::SetPaused(bool value) {
    if (value && !paused.Value()) {
        leaving.Publish();
    }
    paused.Set(value);
}

void FrameLoop::Quit() {
    leaving.Publish();
    quitting.Publish();
}

WorkerPool& FrameLoop::Workers() {
    if (!workers) {
        workers = std::make_unique<WorkerPool>();
    }
    return *workers;
}

// True means that the wait can leave the list. An exception from the token or from `ready` ends
// the task with that failure.
bool FrameLoop::TryFinish(const Wait& wait) {
    const auto task = wait.task.lock();
    if (!task || task->IsDone()) {
        return true;
    }
    std::exception_ptr failure;
    try {
        wait.token.ThrowIfCancelled();
        if (!wait.ready()) {
            return false;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    task->Finish(failure);
    return true;
}

void FrameLoop::AdvanceClocks() {
    const double now = time.Seconds();
    const double elapsed = now - std::exchange(unscaledTime, now);
    // The cap applies before the time scale. After a gap of two seconds at scale 1, unscaled time
    // gains 2 and scaled time a third.
    const double scaled = std::min(elapsed, LongestScaledFrame) * timeScale;
    unscaledDelta = static_cast<float>(elapsed);
    scaledDelta = static_cast<float>(scaled);
    scaledTime += scaled;
    fixedTimeOwed += scaled;
    ++frameCount;
}

void FrameLoop::Run(Phase phase) {
    // An action that posts another adds to `posted`, not to the list being walked, so the new one
    // runs before the next phase.
    running.swap(posted);
    for (const auto& action : running) {
        Log::Guarded(action);
    }
    running.clear();

    // Waits made from here on are left for the next time round.
    PhaseWork& work = phases[static_cast<size_t>(phase)];
    work.resuming.swap(work.waits);
    std::erase_if(work.resuming, TryFinish);
    // The waits that are not ready stay ahead of those added during the pass, which keeps the
    // order of asking.
    std::ranges::move(work.waits, std::back_inserter(work.resuming));
    work.waits.clear();
    work.waits.swap(work.resuming);

    work.subscribers.Publish();
}

} // namespace Platform
