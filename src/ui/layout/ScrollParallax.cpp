/*
 * Shifts the node every late update by a share of how far the content has scrolled through its
 * viewport.
 */
#include "ui/layout/ScrollParallax.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(ScrollParallax)

void ScrollParallax::Describe(Fields& fields) {
    fields.Required("targetContent", targetContent);
    fields.Required("targetViewport", targetViewport);
    fields.Optional("speedRatio", speedRatio);
}

void ScrollParallax::OnLateUpdate() {
    const float viewport = targetViewport->Size().x;
    const float range = targetContent->Size().x - viewport;
    if (range <= 0) {
        GetNode().SetAnchoredPosition({0, 0});
        return;
    }
    const float overhang = std::max(GetNode().Size().x - viewport, 0.0F);
    // With a viewport of 100, a content of 300 and a node of 160, half of the range is 100 but the
    // overhang is 60, so the node moves from 30 to -30.
    const float travel = std::min(range * speedRatio, overhang);
    const float scrolled = Clamp01(-targetContent->AnchoredPosition().x / range);
    GetNode().SetAnchoredPosition({travel * (0.5F - scrolled), 0});
}

} // namespace Com::Pelvanto::Nyra::UI
