#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Node.h"

namespace Revizidur::UI::Views {

/// The items of a recycled list, all of one size. It must outlive the list or be taken off it.
class IRecycleViewDataSource {
public:
    virtual ~IRecycleViewDataSource() = default;

    virtual int NumberOfItems() const = 0;
    /// Read by a vertical list.
    virtual float ItemHeight() const = 0;
    /// Read by a horizontal list.
    virtual float ItemWidth() const = 0;
    /// Supplies a cell, under any parent; the list moves it under its content.
    virtual Node& CreateView() = 0;
    virtual void ReleaseView(Node& view) { view.Destroy(); }
    /// Fills a cell with an item. Any cell may be given any item.
    virtual void SetView(Node& view, int index) = 0;
};

} // namespace Revizidur::UI::Views
