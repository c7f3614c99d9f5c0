/*
 * Turns elapsed time into eased progress for one tween, through its delay and its loops. After
 * Run, each frame adds to `elapsed` and passes the sum to Seek; after Nest the frame subscription
 * is gone and Seek must be called from outside. Seek finds the cycle and the fraction within it,
 * and ShowCycle makes these into the progress that the derived class shows. Stop is final: later
 * seeks return at once.
 */
#include "platform/tween/TweenCore.h"

#include <cmath>

namespace Platform::Detail {
namespace {

/// Keeps a sum of frame times that falls a hair short of the length from costing another frame.
constexpr double Tolerance = 1e-5;

} // namespace

void TweenCore::Run(Lifetime& owner) {
    const FrameLoop& loop = FrameLoop::Get();
    frames = loop.On(Phase::Tweens).Subscribe(loop, [self = shared_from_this()] { self->Advance(); });
    owner.Add(weak_from_this());
}

void TweenCore::Nest() {
    nested = true;
    loops = loops == Forever ? 1 : loops;
    frames.Dispose();
}

void TweenCore::Stop() {
    if (!std::exchange(stopped, true)) {
        // The frame subscription holds a reference to the tween, perhaps the last, so this one
        // keeps it alive until OnStopped returns.
        const auto keep = shared_from_this();
        frames.Dispose();
        OnStopped();
    }
}

void TweenCore::Complete() {
    const auto keep = shared_from_this();
    // An endless tween has no finite end to seek, so it ends with the cycle that it is in.
    loops = loops == Forever ? cycle + 1 : loops;
    Seek(Length());
}

double TweenCore::Length() const {
    return loops == Forever ? HUGE_VAL : delay + duration * loops;
}

void TweenCore::Seek(double time) {
    const bool atEnd = time >= Length() - Tolerance;
    const double next = atEnd ? Length() - delay : time - delay;
    if (stopped || next == position || (next < 0 && position < 0)) {
        return;
    }
    position = next;
    if (next < 0) {
        cycle = 0;
        Rewind();
        return;
    }
    if (!std::exchange(begun, true)) {
        started.Publish();
        Begin();
    }

    const double cycles = duration > 0 ? next / duration : 0;
    const int index = atEnd ? loops - 1 : static_cast<int>(cycles);
    // A long frame can pass several cycles: from 0.9 to 2.2 at duration 1, cycle 0 is shown at its
    // end, cycle 1 is skipped and cycle 2 is shown at 0.2.
    if (const int previous = std::exchange(cycle, index); index > previous) {
        ShowCycle(previous, 1);
        if (loopType == LoopType::Restart && !stopped) {
            Rewind();
        }
    }
    ShowCycle(index, atEnd ? 1 : cycles - index);

    if (atEnd && !stopped) {
        completed.Publish();
        if (!nested) {
            Stop();
        }
    }
}

void TweenCore::Advance() {
    elapsed += FrameLoop::Get().DeltaTime(clock);
    try {
        Seek(elapsed);
    } catch (...) {
        Stop();
        throw;
    }
}

void TweenCore::ShowCycle(int index, double fraction) {
    if (!stopped) {
        const bool backwards = loopType == LoopType::Yoyo && index % 2 == 1;
        // On the way back, a fraction of 0.25 gives progress 0.75, before easing.
        const auto progress = static_cast<float>(backwards ? 1 - fraction : fraction);
        Show(ease ? ease(progress) : progress);
    }
}

} // namespace Platform::Detail
