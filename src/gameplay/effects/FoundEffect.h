#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class ParticleSystem;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// The burst of sparks on a found object.
class FoundEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends when the burst is over.
    Task<> Show(Vec2 position, float radius);

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
