#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class ParticleSystem;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// A trail of sparks that flies in a straight line.
class MoveEffect final : public Component {
public:
    static constexpr float TweenTime = 0.25F;

    void Describe(Fields& fields) override;

    /// The destination is asked for in every frame, so it may move. Ends when the sparks have faded.
    Task<> Move(Vec2 from, std::function<Vec2()> toFunc, float tweenTime = TweenTime);

private:
    Ref<ParticleSystem> system;
    Lifetime flight;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
