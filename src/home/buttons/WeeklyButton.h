#pragma once

#include "home/buttons/DashboardButtonView.h"
#include "platform/inject/Service.h"

namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// Keeps the button of the weekly leaderboard hidden until that is unlocked. DashboardUIController answers its tap.
class WeeklyButton final : public DashboardButtonView {
public:
    void Inject(Container& services) override;

private:
    bool IsUnlocked() const override;

    Service<Nyra::Manager::Progress::ProgressFeatureManager> progressFeatureManager;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
