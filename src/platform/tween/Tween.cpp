/*
 * Carries out what is asked of a tween handle. The handle holds its core weakly, and the setters,
 * subscriptions and stops go through With, which does nothing once the core is gone or stopped.
 * Waiting combines a poll for the end with a completion callback, and a cancellation kills the
 * tween.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/Curve.h"

namespace Platform {
namespace {

using Detail::TweenCore;

Task<> WaitForEnd(Tween tween, CancellationToken token) {
    // Looked at in the tween phase, not answered from inside Kill, which may be in the middle of a teardown. A wait is
    // served before the tweens move, so a completion is answered at once instead.
    const Task<> ended = FrameLoop::Get().Poll(Phase::Tweens, [tween] { return !tween.IsActive(); }, token);
    Lifetime waiting;
    // The callback refers to `ended` in this coroutine's frame. `waiting` is declared after it and
    // so is destroyed first, which ends the subscription while `ended` still exists.
    tween.OnComplete(waiting, [&ended] { ended.Core()->Finish(); });
    token.OnCancel(waiting, [tween] { tween.Kill(); });
    co_await ended;
}

} // namespace

template <class Edit>
Tween Tween::With(Edit edit) const {
    // Holding the shared pointer keeps the core alive through the edit, even if a callback made by
    // Stop or Complete drops the last other reference.
    if (const auto active = Lock()) {
        edit(*active);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([ease](TweenCore& tween) { tween.ease = [ease](float t) { return Evaluate(ease, t); }; });
}

Tween Tween::SetEase(const Curve& curve) const {
    if (curve.IsEmpty()) {
        return *this;
    }
    // The tween keeps its own copy of the curve. Its progress is stretched over the curve's time:
    // with an end time of 2, half way reads the curve at 1.
    return With(
        [&](TweenCore& tween) { tween.ease = [curve](float t) { return curve.Evaluate(t * curve.EndTime()); }; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([seconds](TweenCore& tween) { tween.delay = std::max(seconds, 0.0F); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](TweenCore& tween) {
        // Any negative count means forever, and 0 still runs once.
        tween.loops = count < 0 ? Forever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::SetClock(Clock clock) const {
    return With([clock](TweenCore& tween) { tween.clock = clock; });
}

Tween Tween::OwnedBy(Lifetime& lifetime) const {
    lifetime.Add(core);
    return *this;
}

Tween Tween::OnStart(Lifetime& owner, Function<void()> action) const {
    return With([&](TweenCore& tween) { tween.started.Subscribe(owner, std::move(action)); });
}

Tween Tween::OnComplete(Lifetime& owner, Function<void()> action) const {
    return With([&](TweenCore& tween) { tween.completed.Subscribe(owner, std::move(action)); });
}

void Tween::Kill() const {
    With([](TweenCore& tween) { tween.Stop(); });
}

void Tween::Complete() const {
    With([](TweenCore& tween) { tween.Complete(); });
}

Task<> Tween::AsTask(CancellationToken token) const {
    return WaitForEnd(*this, std::move(token));
}

std::shared_ptr<TweenCore> Tween::Lock() const {
    // A core that others still hold counts as gone once it has stopped.
    auto active = core.lock();
    return active && !active->IsStopped() ? active : nullptr;
}

} // namespace Platform
