#include "platform/particles/ParticleSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Fields.h"

namespace Platform {

/// Shows its node's particle system in the world, sorted among the sprites.
class ParticleRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override {
        Drawable::Describe(fields);
        fields.Optional("blend", blend);
    }

    void Draw(DrawList& list) override {
        list.SetBlend(blend);
        GetNode().Require<ParticleSystem>().Draw(list, Color::White());
    }

private:
    Blend blend = Blend::Normal;
};

NYRA_COMPONENT(ParticleRenderer)

} // namespace Platform
