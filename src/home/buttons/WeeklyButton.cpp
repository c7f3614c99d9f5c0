/*
 * Ties a button's visibility to the weekly best unlock, which Show in the base class reads through
 * IsUnlocked each time it is called.
 */
#include "home/buttons/WeeklyButton.h"

#include "platform/scene/Fields.h"
#include "progression/features/ProgressFeatureManager.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(WeeklyButton)

void WeeklyButton::Inject(Container& services) {
    services.Fill(progressFeatureManager);
}

bool WeeklyButton::IsUnlocked() const {
    return progressFeatureManager->IsWeeklyBestUnlocked();
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
