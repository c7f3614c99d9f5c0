#pragma once

#include "gameplay/boosters/ListBoosterAnimation.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// Lets every entry show its object's picture for a moment.
class ObjectImageBoosterAnimation final : public ListBoosterAnimation {
public:
    ObjectImageBoosterAnimation();

private:
    Task<> Demonstrate() override;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
