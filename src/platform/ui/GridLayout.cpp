/*
 * Places children in equal cells, line by line; a line is a row, or a column when fillColumnsFirst
 * is set. Shape turns the child count into columns and rows, which Measure converts to a length
 * and Arrange to cell positions. When neither count is fixed, the shape depends on the node's
 * current size along the line.
 */
#include "platform/ui/GridLayout.h"

#include "platform/scene/Fields.h"

namespace Platform {

namespace {

/// Keeps a grid that fits exactly from losing a column to rounding.
constexpr float FitTolerance = 0.001F;

// Division rounded up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
int LinesFor(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

} // namespace

NYRA_COMPONENT(GridLayout)

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cellSize", cellSize);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("rows", rows);
    fields.Optional("startCorner", startCorner);
    fields.Optional("fillColumnsFirst", fillColumnsFirst);
}

void GridLayout::SetSpacing(Vec2 value) {
    spacing = value;
    GetNode().TouchLayout();
}

LayoutSize GridLayout::Measure(Axis axis) const {
    const int count = static_cast<int>(ArrangedChildren().size());
    // With nothing fixed, the grid can shrink to one cell per line and prefers a square: 7
    // children prefer ceil(2.65) = 3 cells.
    if (axis == LineAxis() && columns <= 0 && rows <= 0) {
        const int square = static_cast<int>(std::ceil(std::sqrt(count)));
        return {padding.Total(axis) + Length(axis, 1), padding.Total(axis) + Length(axis, square)};
    }
    const float length = padding.Total(axis) + Length(axis, Shape(count)[axis]);
    return {length, length};
}

void GridLayout::Arrange(Axis axis) {
    const auto children = ArrangedChildren();
    const int count = static_cast<int>(children.size());
    const glm::ivec2 shape = Shape(count);
    const int perLine = shape[LineAxis()];
    // Bit 0 of the corner's value means right and bit 1 means bottom, matching AxisX = 0 and AxisY
    // = 1, so the order of GridCorner matters.
    const bool mirrored = ((static_cast<int>(startCorner) >> axis) & 1) != 0;
    for (int index = 0; index < count; ++index) {
        const int line = index / perLine;
        const bool along = axis == LineAxis();
        // With 5 children at 3 per line, a last line aligned by itself counts 2 cells, and its
        // start offset follows from that shorter length.
        const int cells = along && AlignsLastLine() ? std::min(perLine, count - line * perLine) : shape[axis];
        const int cell = along ? index % perLine : line;
        const auto steps = static_cast<float>(mirrored ? cells - 1 - cell : cell);
        const float offset = StartOffset(axis, Length(axis, cells)) + steps * (cellSize[axis] + spacing[axis]);
        Place(*children[index], axis, offset, cellSize[axis]);
    }
}

glm::ivec2 GridLayout::Shape(int count) const {
    // No children means no lines; returning here also avoids a division by zero in LinesFor.
    if (count == 0) {
        return {};
    }
    const Axis along = LineAxis();
    const Axis across = along == AxisX ? AxisY : AxisX;
    const glm::ivec2 fixed{columns, rows};
    int perLine = fixed[along];
    if (perLine <= 0) {
        // A count fixed along the line wins over one fixed across it. With only rows = 2, 5
        // children filled row by row get 3 per line.
        perLine = fixed[across] > 0 ? LinesFor(count, fixed[across]) : CellsThatFit(along);
    }
    glm::ivec2 shape;
    shape[along] = std::min(perLine, count);
    shape[across] = LinesFor(count, perLine);
    return shape;
}

int GridLayout::CellsThatFit(Axis axis) const {
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    const float room = GetNode().Size()[axis] - padding.Total(axis) + spacing[axis] + FitTolerance;
    return std::max(1, static_cast<int>(room / std::max(cellSize[axis] + spacing[axis], 1.0F)));
}

float GridLayout::Length(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0.0F;
}

} // namespace Platform
