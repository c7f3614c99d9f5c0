/*
 * Hides itself when it is made a target and comes back when its condition object announces a find,
 * while as a decoy it behaves like any other object.
 */
#include "gameplay/picture/ConditionalHiddenObjectView.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(ConditionalHiddenObjectView)

void ConditionalHiddenObjectView::Describe(Fields& fields) {
    HiddenObjectView::Describe(fields);
    fields.Required("condition", condition);
}

void ConditionalHiddenObjectView::SetIsTarget(bool value) {
    HiddenObjectView::SetIsTarget(value);
    TargetUpdated();
}

void ConditionalHiddenObjectView::TargetUpdated() {
    if (IsTarget()) {
        // Undoes the Show(true) that EpisodeHolder::Initialize may have made just before, so it
        // has to come after that call.
        SetActive(false);
        condition->OnFound().Subscribe(*this, [this](HiddenObjectView&) { SetActive(true); });
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
