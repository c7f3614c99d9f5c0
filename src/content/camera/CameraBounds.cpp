/*
 * Reads the rectangle's size, which must be given, and its offset from the node, which is
 * optional.
 */
#include "content/camera/CameraBounds.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

NYRA_COMPONENT(CameraBounds)

void CameraBounds::Describe(Fields& fields) {
    fields.Required("size", size);
    fields.Optional("offset", offset);
}

} // namespace Com::Pelvanto::Nyra::CameraSystem
