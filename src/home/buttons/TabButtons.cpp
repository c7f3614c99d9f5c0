/*
 * Sends a tab and its fixed arguments to the tab group on a tap, and switches two nodes to match
 * the group's selection.
 */
#include "home/buttons/TabButtons.h"

#include "home/tabs/DashboardTabGroup.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(MapButtonView)
NYRA_COMPONENT(MansionButton)
NYRA_COMPONENT(ContinueButton)

void TabButton::Describe(Fields& fields) {
    fields.Required("tabGroup", tabGroup);
    fields.Required("selectedObject", selectedObject);
    fields.Optional("unselectedObject", unselectedObject);
    fields.Action("Click", [this] { tabGroup->SetIndex(tab, args); });
}

void TabButton::OnCreate() {
    // Sets the nodes from the current tab, without waiting for the first change.
    OnTabChanged(tabGroup->SelectedIndex());
    tabGroup->OnValueChanged().Subscribe(*this, [this](int index) { OnTabChanged(index); });
}

void TabButton::OnTabChanged(int index) const {
    selectedObject->SetActive(index == tab);
    // Describe lists this node as optional, so it may be unset.
    if (unselectedObject) {
        unselectedObject->SetActive(index != tab);
    }
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
