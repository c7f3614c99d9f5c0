/*
 * Runs the opening and closing of tabs around a single selected index. SetIndexAsync stores the
 * new index, tells subscribers and analytics, then goes through OpenFirstTab until a first opening
 * has finished, and through ChangeTab after that. Initialize must come first, as it prepares the
 * tabs before one is opened.
 */
#include "home/tabs/DashboardTabGroup.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/flow/GameManager.h"
#include "core/util/Raise.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

using namespace AnalyticsSystem;

NYRA_COMPONENT(DashboardTabGroup)

void DashboardTabGroup::Describe(Fields& fields) {
    fields.Required("tabs", tabs);
    fields.Optional("selectedIndex", selectedIndex);
}

void DashboardTabGroup::Inject(Container& services) {
    services.Fill(gameManager, analyticsManager);
}

void DashboardTabGroup::Initialize() {
    for (const auto& tab : tabs) {
        tab->Initialize();
    }
    // Resetting to NoTab makes the template's index count as a change; otherwise SetIndexAsync
    // would return early and open nothing.
    SetIndex(std::exchange(selectedIndex, NoTab));
}

Task<> DashboardTabGroup::SetIndexAsync(int index, Args args, bool immediately) {
    // Stored before publishing, so a subscriber that reads SelectedIndex already gets the new tab.
    const int oldIndex = std::exchange(selectedIndex, index);
    if (oldIndex == index) {
        co_return;
    }
    onValueChanged.Publish(index);
    analyticsManager->LogEvent(AnalyticEvents::DashboardTabView,
                               {{AnalyticEvents::ItemType, AnalyticsConstants::DashboardTabToName(index)}});
    co_await (isInitial ? OpenFirstTab(index, std::move(args))
                        : ChangeTab(oldIndex, index, std::move(args), immediately));
}

void DashboardTabGroup::SetIndexAndForceNotify(int index, Args args) {
    // SetIndex doesn't wait for the slide. A real change is published twice, once inside it and
    // once below.
    SetIndex(index, std::move(args));
    onValueChanged.Publish(selectedIndex);
}

void DashboardTabGroup::CheckAndSetIndex(int index) {
    if (index != selectedIndex) {
        SetIndexAndForceNotify(index);
    }
}

void DashboardTabGroup::OnDestroy() {
    for (const auto& tab : tabs) {
        if (tab) {
            tab->Dispose();
        }
    }
}

Task<> DashboardTabGroup::OpenFirstTab(int index, Args args) {
    for (const auto& tab : tabs) {
        // Every canvas goes off first, so a negative index leaves no tab showing.
        tab->SetActive(false);
    }
    if (index >= 0) {
        const Ref<BaseUIController> tab = tabs.at(index);
        co_await tab->OnOpening(std::move(args));
        tab->SetActive(true);
        tab->OnOpened();
    }
    isInitial = false;
}

Task<> DashboardTabGroup::ChangeTab(int oldIndex, int newIndex, Args args, bool immediately) {
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    const Ref<BaseUIController> oldTab = tabs.at(oldIndex);
    const Ref<BaseUIController> newTab = tabs.at(newIndex);
    oldTab->OnClosing();
    // The new tab prepares itself while its canvas is still off, and the old one stays visible
    // meanwhile.
    co_await newTab->OnOpening(std::move(args));
    newTab->SetActive(true);
    // Going from index 1 to 3 moves the tabs left, and from 3 to 1 right.
    const bool left = oldIndex < newIndex;
    if (immediately) {
        // The tab may have slid away earlier. Coming as from the mansion puts it back in one step.
        co_await newTab->AnimateIn(left, MetaGameTab);
    } else {
        co_await WhenAll(newTab->AnimateIn(left, oldIndex), oldTab->AnimateOut(left, newIndex));
    }
    newTab->OnOpened();
    // The old canvas goes off only after the slides, or the tab would vanish before it had moved
    // out.
    oldTab->SetActive(false);
    oldTab->OnClosed();
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
