/*
 * Gives layout groups their shared parts: choosing the children that take part, finding where
 * aligned content starts, and placing a child on one axis without disturbing the other.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Fields.h"
#include "platform/ui/LayoutElement.h"

namespace Platform {

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("alignment", alignment);
}

void LayoutGroup::SetPadding(const Padding& value) {
    padding = value;
    GetNode().TouchLayout();
}

std::vector<Node*> LayoutGroup::ArrangedChildren() const {
    std::vector<Node*> children;
    for (const auto& child : GetNode().Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->IgnoresLayout())) {
            children.push_back(child.get());
        }
    }
    return children;
}

float LayoutGroup::StartOffset(Axis axis, float length) const {
    // With 60 units to spare and an alignment share of 0.5, the content starts 30 after the
    // padding. Content that is too long makes the spare negative and can start before it.
    const float spare = GetNode().Size()[axis] - padding.Total(axis) - length;
    return padding.Leading(axis) + spare * AlignmentAlong(alignment, axis);
}

void LayoutGroup::Place(Node& child, Axis axis, float offset, float size, float scale) {
    constexpr Vec2 TopLeft{0.0F, 1.0F};
    Vec2 newSize = child.Size();
    newSize[axis] = size;
    child.SetAnchors(TopLeft, TopLeft);
    child.SetSizeDelta(newSize);

    Vec2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // Offsets count down from the top while y grows upwards: offset 10, size 40, scale 1 and pivot
    // 0.5 give -10 - 20 = -30.
    position[axis] = axis == AxisX ? offset + size * scale * pivot : -offset - size * scale * (1.0F - pivot);
    child.SetAnchoredPosition(position);
}

} // namespace Platform
