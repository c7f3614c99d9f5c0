/*
 * Draws the mask's sprite in plain white at its own bounds; without a sprite it adds no shape.
 */
#include "platform/render/SpriteMask.h"

#include "platform/assets/AssetFields.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(SpriteMask)

void SpriteMask::Describe(Fields& fields) {
    fields.Optional("sprite", sprite);
}

void SpriteMask::Draw(DrawList& list) {
    if (sprite) {
        list.AddSprite(*sprite, sprite->Bounds(), Color::White());
    }
}

} // namespace Platform
