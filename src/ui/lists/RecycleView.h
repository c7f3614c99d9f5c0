#pragma once

#include "platform/ui/PointerEvent.h"
#include "ui/lists/RecycleViewLayout.h"

namespace Revizidur::UI::Views {

/// Scrolls a list of any length on a fixed set of cells, with inertia and spring-back, on unscaled time.
class RecycleView : public Component, public IDragHandler, public IWheelHandler {
public:
    void Describe(Fields& fields) override;

    RecycleViewContent& Content() const { return *content; }
    void SetDataSource(IRecycleViewDataSource* dataSource);
    /// Call it when the number or size of the items has changed. The scroll position stays.
    void Refresh();

    void OnPotentialDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(float notches) override;

protected:
    Axis ScrollAxis() const { return vertical ? AxisY : AxisX; }

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { isDragging = false; }
    void OnLateUpdate() override;

    /// False when the list is within its ends.
    bool SpringBack(float seconds);
    void ApplyInertia(float seconds);
    /// The nearest position that is within the list's ends.
    float Clamp(float position) const;
    float PointerPosition(const PointerEvent& pointer) const;

    Ref<RecycleViewContent> content;
    Ref<RecycleViewLayout> recycleViewLayout;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135F;
    float elasticity = 0.1F;
    bool vertical = true;

    Vec2 refreshedSize;
    float prevPointerPos = 0;
    bool isDragging = false;
    float virtualPrevPosition = 0;
    float velocity = 0;
};

} // namespace Revizidur::UI::Views
