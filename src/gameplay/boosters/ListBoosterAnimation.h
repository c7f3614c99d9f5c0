#pragma once

#include "gameplay/boosters/BaseBoosterAnimation.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// Presents a booster that works on the object list: it sends a trail to every entry, and shows there what it does.
class ListBoosterAnimation : public BaseBoosterAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    /// `pause` is how many seconds longer the booster stays in the middle while the trails fly.
    explicit ListBoosterAnimation(float pause) : pause(pause) {}

    /// Begins when the trails have arrived.
    virtual Task<> Demonstrate() = 0;

private:
    Sequence GetSequence() override;
    Task<> MoveToInfoViews();

    /// At least one for each entry.
    std::vector<Ref<MoveEffect>> infoMoveEffects;
    float pause;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
