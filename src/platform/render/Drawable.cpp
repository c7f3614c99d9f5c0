/*
 * Describes the sorting order as an optional field and tests the node's layer against a camera's
 * culling mask.
 */
#include "platform/render/Drawable.h"

#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Platform {

void Drawable::Describe(Fields& fields) {
    fields.Optional("sortingOrder", sortingOrder);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.CullingMask().Has(GetNode().GetLayer());
}

} // namespace Platform
