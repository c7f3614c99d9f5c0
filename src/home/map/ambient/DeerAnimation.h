#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
}

namespace Com::Pelvanto::Nyra::Map {

/// One way of a deer, in its parent's units.
struct DeerAnimationData {
    Vec2 from{0};
    Vec2 to{0};
    bool showWater = false;
    float waterRotation = 0;
    Vec2 waterPosition{0};

    void Describe(Fields& fields);
};

/// A deer of the map. It is drawn facing right, with the states Run, Idle and Drink.
class DeerAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Runs out, drinks and runs back. It is hidden afterwards, also when `run` ends early.
    Task<> Animate(DeerAnimationData path, Lifetime& run);

private:
    Task<> RunTo(Vec2 place, bool towardsRight, Lifetime& run);
    Task<> Pose(std::string state, double seconds, Lifetime& run);

    Ref<Animator> animator;
    Ref<Node> water;
    float speed = 1;
};

} // namespace Com::Pelvanto::Nyra::Map
