/*
 * Fills one day's tile and switches its look: SetDay writes the title and the rewards, while
 * ShowOnly activates one of three nodes and hides the others.
 */
#include "economy/daily/views/DayView.h"

#include "content/language/LanguageBase.h"
#include "economy/views/RewardRow.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Economy {

NYRA_COMPONENT(DayView)

void DayView::Describe(Fields& fields) {
    fields.Required("collected", collected);
    fields.Required("notCollectable", notCollectable);
    fields.Required("collectable", collectable);
    fields.Required("titleText", titleText);
    fields.Required("rewardRow", rewardRow);
}

void DayView::SetDay(int day, const std::vector<RewardItem>& rewards) {
    titleText->SetValues({std::to_string(day + 1LL)});
    rewardRow->Show(rewards);
}

void DayView::ShowOnly(const Node& look) const {
    for (const Ref<Node>& each : {collected, notCollectable, collectable}) {
        // The node is matched by address, so a look outside the three would leave all of them
        // inactive.
        each->SetActive(&*each == &look);
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
