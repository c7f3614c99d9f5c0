/*
 * Sets a badge from the load status of the daily challenges, and opens their popup on a tap. The
 * unlock affects whether Show reveals the button, not how the badge is worked out.
 */
#include "home/buttons/DailyChallengeButtonView.h"

#include "liveops/challenge/IDailyChallengeManager.h"
#include "platform/scene/Fields.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(DailyChallengeButtonView)

void DailyChallengeButtonView::Describe(Fields& fields) {
    fields.Required("notificationIcon", notificationIcon);
    fields.Action("Click", [this] { popupController->Open(PopupSystem::PopupConstants::DailyChallengePopup); });
}

void DailyChallengeButtonView::Inject(Container& services) {
    services.Fill(dailyChallengeManager, progressFeatureManager, popupController);
}

bool DailyChallengeButtonView::IsUnlocked() const {
    return progressFeatureManager->IsDailyChallengeUnlocked();
}

void DailyChallengeButtonView::OnStart() {
    dailyChallengeManager->LoadStatus().Subscribe(*this, [this](LiveSystem::ChallengeLoadStatus status) {
        // One challenge in either state lights the badge, so a finished one still counts until its
        // claim is done.
        const auto waits = [](const auto& challenge) { return challenge->IsPlayable() || challenge->IsClaimable(); };
        // The list is read only once the status is Loaded. Any other status turns the badge off,
        // and so does a loaded list that is empty.
        notificationIcon->SetActive(status == LiveSystem::ChallengeLoadStatus::Loaded &&
                                    std::ranges::any_of(dailyChallengeManager->DailyChallenges(), waits));
    });
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
