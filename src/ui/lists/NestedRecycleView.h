#pragma once

#include "ui/lists/RecycleView.h"

namespace Revizidur::UI::Views {

/// A list inside another scrolling view, to which it hands the drags that run across it.
class NestedRecycleView final : public RecycleView {
public:
    void OnPotentialDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    void Forward(void (IDragHandler::*call)(const PointerEvent&), const PointerEvent& pointer) const;

    bool routeToParent = false;
};

} // namespace Revizidur::UI::Views
