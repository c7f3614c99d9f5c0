/*
 * Queues the daily challenge popup once the dashboard has asked for it, challenges exist and the
 * player is signed in. These can come true in any order, so the dashboard's call, a Loaded status
 * and a change of sign-in all run the same check.
 */
#include "home/events/DashboardDailyChallengeProcessor.h"

#include "liveops/challenge/IDailyChallengeManager.h"
#include "online/account/IPlxAuthController.h"
#include "platform/scene/Fields.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Dashboard {

using LiveSystem::ChallengeLoadStatus;
using PopupSystem::PopupConstants::DailyChallengePopup;

NYRA_COMPONENT(DashboardDailyChallengeProcessor)

void DashboardDailyChallengeProcessor::Inject(Container& services) {
    services.Fill(dailyChallengeManager, popupController, plxAuthController);
}

void DashboardDailyChallengeProcessor::OnProcessDashboard() {
    // Stays set after this call, so a load or sign-in that comes later can still bring up the
    // popup.
    allowShow = true;
    CheckAndShowActiveDailyChallenge();
}

void DashboardDailyChallengeProcessor::OnStart() {
    dailyChallengeManager->LoadStatus().Subscribe(*this, [this](ChallengeLoadStatus status) {
        if (status == ChallengeLoadStatus::NoChallenge) {
            hasChallenges = false;
        } else if (status == ChallengeLoadStatus::Loaded) {
            // An earlier true is kept: a Loaded status with an empty list does not clear it, but
            // NoChallenge does.
            hasChallenges = hasChallenges || !dailyChallengeManager->DailyChallenges().empty();
            CheckAndShowActiveDailyChallenge();
        }
    });
    plxAuthController->AuthStatus().Subscribe(*this, [this] { CheckAndShowActiveDailyChallenge(); });
}

void DashboardDailyChallengeProcessor::CheckAndShowActiveDailyChallenge() const {
    const bool isSignedIn =
        plxAuthController->AuthStatus().Value() == Revizidur::Plx::Auth::PlxAuthStatus::Authenticated;
    // The last test keeps a repeated event from queueing the popup while it is already active.
    if (allowShow && hasChallenges && isSignedIn && !popupController->IsPopupActive(DailyChallengePopup)) {
        Revizidur::PopupSystem::PopupQueueExtension::AddPopupToOpenQueue(*popupController, DailyChallengePopup)
            .Forget();
    }
}

} // namespace Com::Pelvanto::Nyra::Dashboard
