#pragma once

#include "economy/boxes/BaseBoxOpeningPopup.h"

namespace Revizidur::LanguageSystem {
class LanguageBase;
}
namespace Revizidur::NotificationSystem {
class ILocalNotificationController;
}
namespace Com::Pelvanto::Nyra::LiveSystem {
class IDailyChallengeManager;
}

namespace Com::Pelvanto::Nyra::Popup::DailyChallenge {

/// Shows the player's rank in a past challenge ("dailyChallengeModel", a DailyChallengePtr) and opens its box. The
/// result is given up in the same step as the reward becomes owed, so it is neither lost nor paid twice.
class DailyChallengeClaimPopup final : public Economy::BaseBoxOpeningPopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    Task<> Animate(const PopupSystem::PopupArgs& args) override;

    Ref<Revizidur::LanguageSystem::LanguageBase> rankText;
    Service<LiveSystem::IDailyChallengeManager> challengeManager;
    Service<Revizidur::NotificationSystem::ILocalNotificationController> localNotificationController;
};

} // namespace Com::Pelvanto::Nyra::Popup::DailyChallenge
