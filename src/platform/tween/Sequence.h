#pragma once

#include "platform/tween/Tween.h"

namespace Platform {

/// Tweens on one time line. Fill it in the frame it is made, with tweens that are already set up; they then run on the
/// sequence's clock. Its callbacks belong to its owner.
class Sequence : public Tween {
public:
    explicit Sequence(Lifetime& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;

private:
    class Timeline;

    std::shared_ptr<Timeline> LockTimeline() const;
};

} // namespace Platform
