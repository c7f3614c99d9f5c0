/*
 * Registers a marker component with no fields or behaviour of its own.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(GraphicRaycaster)

} // namespace Platform
