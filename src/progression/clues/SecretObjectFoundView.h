#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Label;
class ParticleSystem;
} // namespace Platform

namespace Com::Pelvanto::Nyra::StoryScreens {

/// Celebrates a new clue in the middle of the screen, and flies it to its place in the list.
class SecretObjectFoundView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends when the clue has reached `target`, in the world. The view hides itself a moment later.
    Task<> Show(std::string text, SpritePtr sprite, Vec3 target);
    void Hide();

private:
    void ShowCaptions(bool show) const;

    Ref<Node> background;
    Ref<Node> foundText;
    Ref<ParticleSystem> foundParticle;
    Ref<Image> secretObjectImage;
    Ref<Label> secretObjectText;
    Ref<Node> fireworks;
    Lifetime autoDisable;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
