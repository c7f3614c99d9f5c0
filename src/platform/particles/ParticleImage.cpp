#include "platform/particles/ParticleSystem.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Fields.h"

namespace Platform {

/// Shows its node's particle system on a canvas, where masks and group alpha apply to it.
class ParticleImage final : public Graphic {
public:
    ParticleImage() : Graphic(false) {}

private:
    void Emit(DrawList& list, Color shade) override { GetNode().Require<ParticleSystem>().Draw(list, shade); }
};

NYRA_COMPONENT(ParticleImage)

} // namespace Platform
