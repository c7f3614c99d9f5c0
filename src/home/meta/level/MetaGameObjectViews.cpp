/*
 * Switches a part of a room between two looks by turning one node on and the other off.
 */
#include "home/meta/level/MetaGameObjectViews.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::MetaGame {

NYRA_COMPONENT(MetaGameBaseObjectView)
NYRA_COMPONENT(MetaGameTargetObjectView)

void MetaGameBaseObjectView::Describe(Fields& fields) {
    fields.Required("oldView", oldView);
    fields.Required("fixedView", fixedView);
}

void MetaGameBaseObjectView::Show(bool fixed) const {
    oldView->SetActive(!fixed);
    fixedView->SetActive(fixed);
    // The base class never registers a marker, so plain parts have none to switch.
    if (menuTarget) {
        menuTarget->SetActive(!fixed);
    }
}

void MetaGameTargetObjectView::Describe(Fields& fields) {
    // Registers the two looks as well, which this override would otherwise leave out.
    MetaGameBaseObjectView::Describe(fields);
    fields.Required("menuTarget", menuTarget);
    fields.Required("objectId", objectId);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
