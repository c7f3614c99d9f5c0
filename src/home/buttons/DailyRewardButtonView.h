#pragma once

#include "home/buttons/DashboardButtonView.h"
#include "platform/inject/Service.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::Economy {
class DailyRewardManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// Opens the daily rewards. Its badge is lit until today's has been taken.
class DailyRewardButtonView final : public DashboardButtonView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnStart() override;
    void Click() const;

    Ref<Node> notificationIcon;
    Service<Economy::DailyRewardManager> dailyRewardManager;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
