#pragma once

#include "home/buttons/DashboardButtonView.h"
#include "platform/inject/Service.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}

namespace Com::Pelvanto::Nyra::LiveSystem {
class IDailyChallengeManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// Opens the daily challenges, once they are unlocked. Its badge is lit while one can be played or claimed.
class DailyChallengeButtonView final : public DashboardButtonView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    bool IsUnlocked() const override;
    void OnStart() override;

    Ref<Node> notificationIcon;
    Service<LiveSystem::IDailyChallengeManager> dailyChallengeManager;
    Service<Nyra::Manager::Progress::ProgressFeatureManager> progressFeatureManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
