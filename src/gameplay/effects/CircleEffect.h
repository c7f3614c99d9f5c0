#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Platform {
class ParticleSystem;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// The glittering ring with which a hint marks an object.
class CircleEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(Vec2 position, float radius);

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
    /// Drawn with a radius of 1.
    Ref<Node> halo;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
