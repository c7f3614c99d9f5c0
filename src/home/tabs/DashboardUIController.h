#pragma once

#include "home/tabs/BaseUIController.h"
#include "home/tabs/DashboardViewType.h"
#include "platform/inject/Service.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Revizidur::SocialServices {
class ISocialServices;
}

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

class DashboardButtonView;
class DashboardTabGroup;

/// The buttons that lie over the tabs. It shows those of the selected tab, and answers the ones without a class.
class DashboardUIController final : public BaseUIController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Shows the buttons of the selected tab and hides the rest.
    void SetViews() const;

    /// `market` is the market's tab.
    void MarketClick(int market) const;
    void SettingsClick() const;
    void WeeklyClick() const;
    /// Waits for the platform's sign-in, then opens its achievements or says that it failed.
    Task<> AchievementClick();

private:
    struct ViewPair {
        DashboardViewType dashboardViewType = DashboardViewType::Map;
        std::vector<Ref<DashboardButtonView>> views;

        void Describe(Fields& fields);
    };

    void OnStart() override;
    void OpenSocialFailedPopup() const;

    Ref<DashboardTabGroup> tabGroup;
    std::vector<Ref<DashboardButtonView>> views;
    std::vector<ViewPair> viewPairs;
    Service<Nyra::Manager::GameManager> gameManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Revizidur::SocialServices::ISocialServices> socialServices;
    Service<AnalyticsSystem::AnalyticsManager> analyticsManager;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
