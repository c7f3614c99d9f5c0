#pragma once

#include "home/tabs/BaseUIController.h"
#include "home/tabs/DashboardViewType.h"
#include "platform/async/Subject.h"
#include "platform/inject/Service.h"

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// Switches between the tabs of the home screen. An index is a DashboardViewType; asking for the selected one does
/// nothing.
class DashboardTabGroup final : public Component {
public:
    using Args = BaseUIController::Args;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Initialises every tab, and opens the one that the template selects.
    void Initialize();

    int SelectedIndex() const { return selectedIndex; }
    /// The new index, as a change begins.
    const Subject<int>& OnValueChanged() const { return onValueChanged; }

    /// `args` go to the tab's OnOpening. Taps are blocked until the change is over.
    Task<> SetIndexAsync(int index, Args args = {}, bool immediately = false);
    void SetIndex(int index, Args args = {}) { SetIndexAsync(index, std::move(args)).Forget(); }
    /// Publishes OnValueChanged once more, changed or not.
    void SetIndexAndForceNotify(int index, Args args = {});
    void CheckAndSetIndex(int index);
    void ProcessMessage(int index, const Args& args = {}) const { tabs.at(index)->ProcessMessage(args); }

private:
    static constexpr int NoTab = -1;

    void OnDestroy() override;
    Task<> OpenFirstTab(int index, Args args);
    Task<> ChangeTab(int oldIndex, int newIndex, Args args, bool immediately);

    std::vector<Ref<BaseUIController>> tabs;
    int selectedIndex = NoTab;
    bool isInitial = true;
    Subject<int> onValueChanged;
    Service<Nyra::Manager::GameManager> gameManager;
    Service<AnalyticsSystem::AnalyticsManager> analyticsManager;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
