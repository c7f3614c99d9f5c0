#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Platform {
class SpriteRenderer;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// Answers a tap with a sound and a mark that fades.
class SelectionView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Show(std::string_view sound, Vec2 point);

private:
    Ref<SpriteRenderer> marker;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
