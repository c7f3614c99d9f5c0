#include "home/buttons/DailyChallengeButtonView.h"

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
    services.Fill(progressFeatureManager, popupController);
}

bool DailyChallengeButtonView::IsUnlocked() const {
    return progressFeatureManager->IsDailyChallengeUnlocked();
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
