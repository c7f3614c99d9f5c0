#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace Platform {

/// An unseen shape in the world. The masks that a camera sees add up to one, which reveals or hides the drawables
/// that have a mask interaction, as softly as the sprites' own edges.
class SpriteMask final : public Drawable {
public:
    void Describe(Fields& fields) override;

    void SetSprite(SpritePtr value) { sprite = std::move(value); }

    bool IsMask() const override { return true; }
    void Draw(DrawList& list) override;

private:
    SpritePtr sprite;
};

} // namespace Platform
