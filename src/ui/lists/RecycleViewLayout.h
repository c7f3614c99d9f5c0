#pragma once

#include "ui/lists/IRecycleViewDataSource.h"
#include "ui/lists/RecycleViewContent.h"

namespace Revizidur::UI::Views {

/// Works out which item each cell shows, and where. There are as many cells as fit in the viewport, and one more.
class RecycleViewLayout : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDataSource(IRecycleViewDataSource* value) { dataSource = value; }
    /// Releases every cell, then makes and places a fresh set.
    void Refresh();
    /// Fills and places the cells if the first visible item has changed.
    void CheckItemPositions(bool force);

    const Padding& GetPadding() const { return padding; }
    float Spacing() const { return spacing; }

protected:
    explicit RecycleViewLayout(Axis axis) : axis(axis) {}

private:
    void CreateItems();
    void Adopt(Node& cell);
    void SetItemPosition(Node& cell, int index);
    /// From one item to the next.
    float Stride() const;

    Axis axis;
    Padding padding;
    float spacing = 0;
    Ref<RecycleViewContent> content;
    IRecycleViewDataSource* dataSource = nullptr;
    std::vector<Ref<Node>> cells;
    /// The item in the first cell.
    int itemOffset = -1;
    /// The content's offset when the cells were placed.
    float positionOffset = 0;
};

class RecycleViewVerticalLayout final : public RecycleViewLayout {
public:
    RecycleViewVerticalLayout() : RecycleViewLayout(AxisY) {}
};

class RecycleViewHorizontalLayout final : public RecycleViewLayout {
public:
    RecycleViewHorizontalLayout() : RecycleViewLayout(AxisX) {}
};

} // namespace Revizidur::UI::Views
