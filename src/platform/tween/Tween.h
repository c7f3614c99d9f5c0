#pragma once

#include "platform/async/FrameLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace Platform {

class Curve;

/// A handle on a running change; Tweens.h makes them. The change runs whether or not the handle is kept, from the next
/// tween phase on, until it completes, is killed, or its owner ends. An empty or finished handle is safe to use.
///
/// `co_await tween` waits until it has completed or been killed.
class Tween {
public:
    static constexpr int Forever = Detail::TweenCore::Forever;

    Tween() = default;
    explicit Tween(const std::shared_ptr<Detail::TweenCore>& core) : core(core) {}

    /// The default is OutQuad, and Linear for a sequence.
    Tween SetEase(Ease ease) const;
    /// An empty curve changes nothing.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    Tween Unscaled() const { return SetClock(Clock::Unscaled); }

    /// Kills the tween also when `lifetime` ends or is reset.
    Tween OwnedBy(Lifetime& lifetime) const;

    Tween OnStart(Lifetime& owner, Function<void()> action) const;
    Tween OnComplete(Lifetime& owner, Function<void()> action) const;

    bool IsActive() const { return Lock() != nullptr; }
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end and makes the calls on the way.
    void Complete() const;

    /// Ends when the tween does. A cancellation kills the tween and throws.
    Task<> AsTask(CancellationToken token = {}) const;

protected:
    /// Null unless the tween is active.
    std::shared_ptr<Detail::TweenCore> Lock() const;

private:
    friend class Sequence;

    template <class Edit>
    Tween With(Edit edit) const;

    std::weak_ptr<Detail::TweenCore> core;
};

} // namespace Platform
