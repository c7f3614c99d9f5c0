#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/Fields.h"
#include "platform/ui/Layout.h"

namespace Platform {

NYRA_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Describe(Fields& fields) {
    fields.Optional("width", fits[AxisX]);
    fields.Optional("height", fits[AxisY]);
}

void ContentSizeFitter::Arrange(Axis axis) {
    if (fits[axis]) {
        Vec2 size = GetNode().Size();
        size[axis] = Layout::Measure(GetNode(), axis).preferred;
        GetNode().SetSize(size);
    }
}

} // namespace Platform
