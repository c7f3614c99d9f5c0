#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

/// Lines its children up along one axis.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    float Spacing() const { return spacing; }

protected:
    explicit LinearLayout(Axis direction) : direction(direction) {}

private:
    LayoutSize MeasureChild(Node& child, Axis axis) const;
    float ScaleOf(const Node& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
    float spacing = 0.0F;
    std::array<bool, 2> controlSize{};
    std::array<bool, 2> expand{};
    bool useScale = false;
};

/// Lines its children up from left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}
};

/// Stacks its children from top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}
};

} // namespace Platform
