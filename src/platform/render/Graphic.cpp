/*
 * Turns a graphic's blend, greyscale and transform into list state inside a saved scope, then has
 * the derived class emit its geometry.
 */
#include "platform/render/Graphic.h"

#include "platform/scene/Fields.h"

namespace Platform {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("raycastTarget", raycastTarget);
    fields.Optional("blend", blend);
    fields.Optional("greyscale", greyscale);
}

void Graphic::Draw(DrawList& list) {
    const Color shade = color * tint;
    if (shade.a <= 0 || list.Alpha() <= 0) {
        return;
    }
    const auto scope = list.Save();
    list.SetTransform(GetNode().WorldMatrix());
    list.SetBlend(blend);
    // Not set to false otherwise, so a greyscale already in force on the list stays.
    if (greyscale) {
        list.SetGreyscale(true);
    }
    Emit(list, shade);
}

} // namespace Platform
