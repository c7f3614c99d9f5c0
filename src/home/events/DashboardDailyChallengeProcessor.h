#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::Plx::Auth {
class IPlxAuthController;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {
class IDailyChallengeManager;
}

namespace Com::Pelvanto::Nyra::Dashboard {

/// Brings the list of challenges back for a player who returns from one.
class DashboardDailyChallengeProcessor final : public Component {
public:
    void Inject(Container& services) override;

    /// Queues the popup now, or as soon as there are challenges and the player is signed in.
    void OnProcessDashboard();

private:
    void OnStart() override;
    void CheckAndShowActiveDailyChallenge() const;

    bool allowShow = false;
    bool hasChallenges = false;
    Service<LiveSystem::IDailyChallengeManager> dailyChallengeManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Revizidur::Plx::Auth::IPlxAuthController> plxAuthController;
};

} // namespace Com::Pelvanto::Nyra::Dashboard
