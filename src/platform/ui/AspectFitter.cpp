/*
 * Sizes a node to fit within its parent, or to cover it, at a set ratio.
 */
#include "platform/ui/AspectFitter.h"

#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(AspectFitter)

void AspectFitter::Describe(Fields& fields) {
    fields.Optional("mode", mode);
    fields.Required("ratio", ratio);
}

void AspectFitter::Arrange(Axis /*axis*/) {
    if (ratio > 0.0F) {
        GetNode().SetSize(Vec2(ratio, 1.0F) * Height());
    }
}

void AspectFitter::SetRatio(float widthOverHeight) {
    ratio = widthOverHeight;
    GetNode().TouchLayout();
}

float AspectFitter::Height() const {
    const Node& node = GetNode();
    const Vec2 parent = node.Parent() ? node.Parent()->Size() : node.Size();
    // At ratio 2 in a parent of 100 by 100, fitting gives 100 by 50 and covering 200 by 100.
    return mode == AspectMode::FitParent ? std::min(parent.y, parent.x / ratio) : std::max(parent.y, parent.x / ratio);
}

} // namespace Platform
