/*
 * Extends the radio group so that each change of index also switches pages. Overriding SetIndex is
 * enough, as the group's other setters go through it, and the pages have changed before the group
 * publishes.
 */
#include "ui/buttons/TabGroup.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(TabGroup)

void TabGroup::Describe(Fields& fields) {
    RadioButtonGroup::Describe(fields);
    fields.Required("tabs", tabs);
}

void TabGroup::SetIndex(int index) {
    SetActiveButton(index);
    // Uses the index that the group settled on: a deselection gives -1, which hides every page.
    SetActiveTab(selectedIndex);
}

void TabGroup::OnCreate() {
    SetIndexWithoutNotify(selectedIndex);
}

void TabGroup::SetActiveTab(int newIndex) {
    for (const auto& tab : tabs) {
        tab->SetActive(false);
    }
    if (newIndex >= 0) {
        tabs.at(newIndex)->SetActive(true);
    }
}

} // namespace Com::Pelvanto::Nyra::UI
