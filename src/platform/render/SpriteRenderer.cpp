/*
 * Draws a sprite at its own size or sliced to a set one, and works out the bounds to match.
 * UnflippedRect gives the rectangle around the pivot for both, and Flip mirrors it: in the matrix
 * when drawing, and by the centre when measuring.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/assets/AssetFields.h"
#include "platform/scene/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

NYRA_COMPONENT(SpriteRenderer)

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("color", color);
    fields.Optional("size", size);
    fields.Optional("flipX", flipX);
    fields.Optional("greyscale", greyscale);
    fields.Optional("blend", blend);
    fields.Optional("maskInteraction", maskInteraction);
}

Vec2 SpriteRenderer::Size() const {
    // A size of (0, 0) counts as unset; with no sprite either, the result is (0, 0).
    return size != Vec2() || !sprite ? size : sprite->Bounds().Size();
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect rect = UnflippedRect();
    // Mirrors about the pivot, not the middle: an x range of -0.5 to 1.5 has its centre at 0.5 and
    // becomes -1.5 to 0.5.
    return Rect::FromCenter(rect.Center() * Flip(), rect.Size());
}

Rect SpriteRenderer::Bounds() const {
    return LocalBounds().Mapped([this](Vec2 point) { return GetNode().ToWorld({point, 0}); });
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) {
        return;
    }
    // The flip is applied before the node's own transform, so it mirrors along the node's axes,
    // not the world's.
    list.SetTransform(glm::scale(GetNode().WorldMatrix(), Vec3(Flip(), 1)));
    list.SetBlend(blend);
    list.SetGreyscale(greyscale);
    list.AddSlicedSprite(*sprite, UnflippedRect(), color, 1 / sprite->Frame().pixelsPerUnit);
}

Rect SpriteRenderer::UnflippedRect() const {
    const Vec2 pivot = sprite ? sprite->Frame().pivot : Vec2(0.5F);
    return Rect::FromCorners(-pivot * Size(), (1.0F - pivot) * Size());
}

} // namespace Platform
