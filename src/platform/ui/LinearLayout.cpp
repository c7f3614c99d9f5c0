/*
 * Sizes and places children in a row or a column, one axis at a time. Along the layout's direction
 * the children's wishes add up, and the room is shared out between them; across it the largest
 * wish counts, and each child is fitted by itself. Measuring and arranging both rely on
 * `MeasureChild` and `ScaleOf`, so the room asked for agrees with the room handed out.
 */
#include "platform/ui/LinearLayout.h"

#include "platform/scene/Fields.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Layout.h"

namespace Platform {

NYRA_COMPONENT(HorizontalLayout)
NYRA_COMPONENT(VerticalLayout)

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("controlWidth", controlSize[AxisX]);
    fields.Optional("controlHeight", controlSize[AxisY]);
    fields.Optional("expandWidth", expand[AxisX]);
    fields.Optional("expandHeight", expand[AxisY]);
    fields.Optional("useScale", useScale);
}

LayoutSize LinearLayout::Measure(Axis axis) const {
    const auto children = ArrangedChildren();
    const auto join = [&](float a, float b) { return axis == direction ? a + b : std::max(a, b); };
    LayoutSize total{0.0F, 0.0F, 0.0F};
    for (Node* child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float scale = ScaleOf(*child, axis);
        total = {join(total.min, size.min * scale), join(total.preferred, size.preferred * scale),
                 join(total.flexible, size.flexible * scale)};
    }
    // The count is unsigned, so an empty group must skip the subtraction, which would wrap round
    // to a huge number.
    const auto gaps = axis == direction && !children.empty() ? children.size() - 1 : 0;
    const float margins = padding.Total(axis) + spacing * static_cast<float>(gaps);
    return {total.min + margins, total.preferred + margins, total.flexible};
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

LayoutSize LinearLayout::MeasureChild(Node& child, Axis axis) const {
    LayoutSize size;
    if (controlSize[axis]) {
        size = Layout::Measure(child, axis);
    } else {
        const float own = ContentSizeFitter::SizeOf(child, axis);
        // An uncontrolled child keeps its own size as both minimum and preferred, so it never
        // shrinks, though expanding can still give it a longer slot.
        size = {own, own, 0};
    }
    if (expand[axis]) {
        size.flexible = std::max(size.flexible, 1.0F);
    }
    return size;
}

float LinearLayout::ScaleOf(const Node& child, Axis axis) const {
    return useScale ? child.LocalScale()[axis] : 1.0F;
}

void LinearLayout::ArrangeAlong() {
    const Axis axis = direction;
    const LayoutSize total = Measure(axis);
    const float room = GetNode().Size()[axis];
    const float shrinkable = total.preferred - total.min;
    // 0 leaves children at their minimum and 1 gives them their preferred size. With a total
    // minimum of 100, a preferred total of 200 and room for 150 it is 0.5, so a child between 40
    // and 80 gets 60.
    const float growth = shrinkable > 0.0F ? std::clamp((room - total.min) / shrinkable, 0.0F, 1.0F) : 0.0F;
    const float spare = std::max(room - total.preferred, 0.0F);
    const float sparePerShare = total.flexible > 0.0F ? spare / total.flexible : 0.0F;

    // Flexible children use up the spare room. Without them the whole line shifts by its
    // alignment: centered with 40 to spare, it starts 20 further in.
    float offset = padding.Leading(axis) + (total.flexible > 0.0F ? 0.0F : spare * AlignmentAlong(alignment, axis));
    for (Node* child : ArrangedChildren()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        const float scale = ScaleOf(*child, axis);
        const float slot = std::lerp(wish.min, wish.preferred, growth) + wish.flexible * sparePerShare;
        const float size = controlSize[axis] ? slot : wish.preferred;
        // Only an uncontrolled child can differ from its slot, and the alignment then places it
        // within that slot.
        Place(*child, axis, offset + (slot - size) * AlignmentAlong(alignment, axis), size, scale);
        offset += slot * scale + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float room = GetNode().Size()[axis] - padding.Total(axis);
    for (Node* child : ArrangedChildren()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        const float scale = ScaleOf(*child, axis);
        // The minimum wins over the room, so a child may stick out of a group that is too small
        // for it.
        const float fitted = std::max(wish.min, wish.flexible > 0.0F ? room : std::min(room, wish.preferred));
        const float size = controlSize[axis] ? fitted : wish.preferred;
        Place(*child, axis, StartOffset(axis, size * scale), size, scale);
    }
}

} // namespace Platform
