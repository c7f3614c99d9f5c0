#pragma once

#include "gameplay/boosters/ListBoosterAnimation.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// Lets the entries, one after another, show how they tell what is in view.
class DisableObjectNameBoosterAnimation final : public ListBoosterAnimation {
public:
    DisableObjectNameBoosterAnimation();

private:
    Task<> Demonstrate() override;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
