#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace Platform {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    void SetBlend(Blend value) { blend = value; }
    void SetGreyscale(bool value) { greyscale = value; }

    MaskInteraction GetMaskInteraction() const override { return maskInteraction; }
    void SetMaskInteraction(MaskInteraction value) { maskInteraction = value; }

    /// In local units: the sprite's own size unless one is set, to which the sprite is then sliced.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }

    Rect LocalBounds() const;
    /// The upright rectangle around it in the world.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

private:
    Vec2 Flip() const { return {flipX ? -1 : 1, 1}; }
    Rect UnflippedRect() const;

    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    Vec2 size;
    bool flipX = false;
    bool greyscale = false;
    Blend blend = Blend::Normal;
    MaskInteraction maskInteraction = MaskInteraction::None;
};

} // namespace Platform
