#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };
NYRA_ENUM(GridCorner, TopLeft, TopRight, BottomLeft, BottomRight)

/// Puts its children into cells of one size: as many columns or rows as the template fixes, else as many as fit.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value);

protected:
    /// Whether a last line that is not full is aligned by itself, and not under the first cells of the others.
    virtual bool AlignsLastLine() const { return false; }

private:
    /// The columns and rows in use.
    glm::ivec2 Shape(int count) const;
    int CellsThatFit(Axis axis) const;
    float Length(Axis axis, int cells) const;
    Axis LineAxis() const { return fillColumnsFirst ? AxisY : AxisX; }

    Vec2 cellSize{100.0F};
    Vec2 spacing;
    int columns = 0;
    int rows = 0;
    GridCorner startCorner = GridCorner::TopLeft;
    bool fillColumnsFirst = false;
};

} // namespace Platform
