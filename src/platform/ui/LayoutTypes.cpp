/*
 * Reads a padding through a four-part vector, whose parts become left, top, right and bottom.
 */
#include "platform/ui/LayoutTypes.h"

#include "platform/scene/Fields.h"

namespace Platform {

void FieldTraits<Padding>::Read(Padding& padding, const Json& json, ReadContext& context) {
    const auto sides = ReadAs<Vec4>(json, context);
    padding = {sides[0], sides[1], sides[2], sides[3]};
}

} // namespace Platform
