#pragma once

#include "platform/async/Ambient.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Enum.h"
#include "platform/async/Task.h"

#include <array>

namespace Platform {

class TimeSource;
class WorkerPool;

/// The steps of a frame, in order. FixedUpdate runs as often as scaled time asks for, which may be not at all.
/// Drawing is not among them: a frame can go without it.
enum class Phase {
    Input,
    FixedUpdate,
    Update,
    Tweens,
    LateUpdate,
    PostLateUpdate,
    LastPostLateUpdate,
    Cleanup,
    Layout
};

enum class Clock {
    Scaled,   ///< Game time: follows the time scale, and a long frame counts as a third of a second.
    Unscaled, ///< Advances once a frame by all the time that passed, suspensions included.
    Real,     ///< Read afresh at every call.
};
NYRA_ENUM(Clock, Scaled, Unscaled, Real)

/// Runs the frames and keeps the clocks. As an Owner it holds the tasks that have no other.
class FrameLoop final : public Ambient<FrameLoop>, public Owner {
public:
    static constexpr float FixedDeltaTime = 0.02F;

    explicit FrameLoop(const TimeSource& time);
    ~FrameLoop();

    void RunFrame();

    /// Published in each frame, after the waits for that phase have resumed.
    const Subject<>& On(Phase phase) const { return phases[static_cast<size_t>(phase)].subscribers; }

    /// Ends in `phase`, the first time that `ready` holds there. The token is looked at first.
    Task<> Poll(Phase phase, Function<bool()> ready, CancellationToken token = {});

    /// Runs `action` before the next phase. It has no owner, so it may capture only values and weak handles.
    void Post(std::function<void()> action) { posted.push_back(std::move(action)); }

    std::int64_t FrameCount() const { return frameCount; }
    double Time(Clock clock = Clock::Scaled) const;
    float DeltaTime(Clock clock = Clock::Scaled) const { return clock == Clock::Scaled ? scaledDelta : unscaledDelta; }
    /// The scaled time that has passed since the last fixed step.
    float TimeSinceFixedUpdate() const { return static_cast<float>(fixedTimeOwed); }
    const TimeSource& GetTimeSource() const { return time; }

    float TimeScale() const { return timeScale; }
    /// Takes effect with the next frame.
    void SetTimeScale(float scale) { timeScale = std::max(scale, 0.0F); }

    const Observable<bool>& Focused() const { return focused; }
    const Observable<bool>& Paused() const { return paused; }
    const Subject<>& Quitting() const { return quitting; }

    /// Published just before a loss of focus, a pause or the quit: the last moment to change what will be saved.
    const Subject<>& Leaving() const { return leaving; }

    void SetFocused(bool value);
    void SetPaused(bool value);

    /// Asks whoever runs the frames for extra ones between those that are drawn. A load is a long chain of steps that
    /// each take a frame, and should not wait for the display at every one.
    void SetHurried(bool value) { hurried = value; }
    bool IsHurried() const { return hurried; }

    /// Asks whoever runs the frames to quit after this one.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Tells the game that it is quitting.
    void Quit();

    WorkerPool& Workers();

private:
    struct Wait {
        std::weak_ptr<Detail::TaskCore> task;
        Function<bool()> ready;
        CancellationToken token;
    };

    struct PhaseWork {
        std::vector<Wait> waits;
        /// Those being resumed. Kept, like `waits`, so that waiting costs no allocation once the lists have grown.
        std::vector<Wait> resuming;
        Subject<> subscribers;
    };

    static constexpr size_t PhaseCount = static_cast<size_t>(Phase::Layout) + 1;

    static bool TryFinish(const Wait& wait);
    void AdvanceClocks();
    void Run(Phase phase);

    const TimeSource& time;
    std::array<PhaseWork, PhaseCount> phases;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> running;
    std::unique_ptr<WorkerPool> workers;

    std::int64_t frameCount = 0;
    double scaledTime = 0;
    double unscaledTime;
    double fixedTimeOwed = 0;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;

    Observable<bool> focused{true};
    Observable<bool> paused{false};
    Subject<> leaving;
    Subject<> quitting;
    bool hurried = false;
    bool quitRequested = false;
};

} // namespace Platform
