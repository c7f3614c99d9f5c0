#pragma once

#include "gameplay/boosters/BaseBoosterAnimation.h"

namespace Com::Pelvanto::Nyra::Gameplay {

class BaseGameManager;

/// Presents the armed boosters, one after another, before play begins.
class BoosterAnimationHolder final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const BaseGameManager& manager);
    Task<> Animate();

private:
    /// In the order in which they play.
    std::vector<Ref<BaseBoosterAnimation>> animations;
    BoosterStage stage;
    Ref<const BaseGameManager> baseGameManager;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
