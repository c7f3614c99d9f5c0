#pragma once

#include "platform/async/FrameLoop.h"

namespace Platform {

enum class LoopType { Restart, Yoyo };
NYRA_ENUM(LoopType, Restart, Yoyo)

namespace Detail {

/// The timing that all tweens share. The frame loop moves it, or else the sequence that it is part of.
class TweenCore : public Stoppable, public std::enable_shared_from_this<TweenCore> {
public:
    static constexpr int Forever = -1;

    /// Hands the tween to the frame loop, until it completes or `owner` ends.
    void Run(Lifetime& owner);
    /// Takes it from the frame loop, for a sequence to move.
    void Nest();

    void Stop() override;
    void Complete();
    bool IsStopped() const { return stopped; }

    /// With the delay and every loop.
    double Length() const;
    /// Shows the state `time` after the start, and makes the calls that are due on the way there.
    void Seek(double time);

    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Scaled;
    Function<float(float)> ease;

    Subject<> started;
    Subject<> completed;

protected:
    /// Called once, when the delay is over.
    virtual void Begin() {}
    /// `progress` is eased.
    virtual void Show(float progress) = 0;
    /// Goes back to before the start.
    virtual void Rewind() { Show(0); }
    virtual void OnStopped() {}

private:
    void Advance();
    void ShowCycle(int index, double fraction);

    Subscription frames;
    /// Negative before the start.
    double position = -1;
    int cycle = 0;
    bool begun = false;
    bool nested = false;
    bool stopped = false;
};

} // namespace Detail
} // namespace Platform
