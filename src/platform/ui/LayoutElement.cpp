/*
 * Reads a node's layout wishes; their default of -1 leaves the measured size in force.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(LayoutElement)

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("ignoreLayout", ignoreLayout);
    fields.Optional("min", min);
    fields.Optional("preferred", preferred);
    fields.Optional("flexible", flexible);
}

} // namespace Platform
