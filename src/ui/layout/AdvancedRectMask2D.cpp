/*
 * Replaces the clip in force with the mask's own bounds when the mask is applied to a draw list.
 */
#include "ui/layout/AdvancedRectMask2D.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(AdvancedRectMask2D)

void AdvancedRectMask2D::Describe(Fields& fields) {
    RectMask::Describe(fields);
    fields.Optional("useSoftness", useSoftness);
}

void AdvancedRectMask2D::Apply(DrawList& list) {
    // Without this, the clip left by masks above would still narrow the new one.
    list.ClearClip();
    list.ClipTo(Bounds(), useSoftness ? softness : Vec2{});
}

} // namespace Com::Pelvanto::Nyra::UI
