/*
 * Finds the first item in view from the scroll position, then fills and places the cells from that
 * item on. A refresh sets the content's length, rebuilds the cells and forces a placement. Later
 * checks return early until the first item or the content's offset changes.
 */
#include "ui/lists/RecycleViewLayout.h"

#include "platform/scene/Fields.h"

namespace Revizidur::UI::Views {

NYRA_COMPONENT(RecycleViewVerticalLayout)
NYRA_COMPONENT(RecycleViewHorizontalLayout)

void RecycleViewLayout::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("spacing", spacing);
    fields.Required("content", content);
}

void RecycleViewLayout::Refresh() {
    if (!dataSource) {
        return;
    }
    // No spacing follows the last item: 10 items of 50 with spacing 10 take 590, plus padding.
    content->SetSize(Stride() * static_cast<float>(dataSource->NumberOfItems()) - spacing + padding.Total(axis));
    CreateItems();
    CheckItemPositions(true);
}

void RecycleViewLayout::CheckItemPositions(bool force) {
    const int count = dataSource ? dataSource->NumberOfItems() : 0;
    if (count == 0) {
        return;
    }
    const float scrolled = content->Position() * RecycleViewContent::Forward(axis);
    // With a stride of 60 and a leading padding of 20, a scroll of 150 gives item 2. Scrolling
    // past the start gives a negative index, which the clamp turns into 0.
    const int first = std::clamp(FloorToInt((scrolled - padding.Leading(axis)) / Stride()), 0, count - 1);
    // Cells are placed relative to the content's node, so a new offset requires placing them again
    // even if the first item is the same.
    if (!force && first == itemOffset && Approximately(content->Offset(), positionOffset)) {
        return;
    }
    positionOffset = content->Offset();
    itemOffset = first;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        const bool used = first + cell < count;
        cells[cell]->SetActive(used);
        if (used) {
            SetItemPosition(*cells[cell], first + cell);
        }
    }
}

void RecycleViewLayout::CreateItems() {
    for (const auto& cell : std::exchange(cells, {})) {
        if (cell) {
            dataSource->ReleaseView(*cell);
        }
    }
    if (dataSource->NumberOfItems() == 0 || Stride() <= 0) {
        return;
    }
    // A viewport of 250 with a stride of 60 gets 5 cells and one more, because a view that starts
    // inside an item reaches one item further.
    const int visibleItemCount = CeilToInt(content->ViewportRt().Size()[axis] / Stride()) + 1;
    for (int cell = 0; cell < visibleItemCount; ++cell) {
        Adopt(dataSource->CreateView());
    }
}

void RecycleViewLayout::Adopt(Node& cell) {
    // Fixes just the scroll axis to the start; across it, the cell keeps its own anchors and
    // pivot.
    const auto atStart = [this](Vec2 fraction) { return axis == AxisY ? Vec2(fraction.x, 1) : Vec2(0, fraction.y); };
    cells.emplace_back(cell);
    cell.SetParent(content->GetNode());
    cell.SetAnchors(atStart(cell.AnchorMin()), atStart(cell.AnchorMax()));
    cell.SetPivot(atStart(cell.Pivot()));
}

void RecycleViewLayout::SetItemPosition(Node& cell, int index) {
    // With a stride of 60, no padding and an offset of 1000, item 20 lies at 200.
    const float distance = padding.Leading(axis) + static_cast<float>(index) * Stride() - positionOffset;
    cell.SetAnchoredPosition(axis == AxisY ? Vec2(0, -distance) : Vec2(distance, 0));
    dataSource->SetView(cell, index);
}

float RecycleViewLayout::Stride() const {
    return (axis == AxisY ? dataSource->ItemHeight() : dataSource->ItemWidth()) + spacing;
}

} // namespace Revizidur::UI::Views
