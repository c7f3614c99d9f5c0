#pragma once

#include "platform/ui/LayoutController.h"

namespace Platform {

/// Arranges the active children of its node, anchoring each to the top left.
class LayoutGroup : public LayoutController {
public:
    void Describe(Fields& fields) override;

    /// The room that the children need, with the padding.
    virtual LayoutSize Measure(Axis axis) const = 0;

    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value);

protected:
    std::vector<Node*> ArrangedChildren() const;
    /// Where content of this length starts, counted from the left or top.
    float StartOffset(Axis axis, float length) const;
    /// Gives a child a size, and puts its left or top edge at `offset` from the group's.
    static void Place(Node& child, Axis axis, float offset, float size, float scale = 1.0F);

    Padding padding;
    ChildAlignment alignment = ChildAlignment::Center;
};

} // namespace Platform
