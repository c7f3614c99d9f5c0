/*
 * Mirrors the collected state of the daily reward in a badge, and opens the reward popup with a
 * click sound on a tap.
 */
#include "home/buttons/DailyRewardButtonView.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "economy/daily/DailyRewardManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(DailyRewardButtonView)

void DailyRewardButtonView::Describe(Fields& fields) {
    fields.Required("notificationIcon", notificationIcon);
    fields.Action("Click", [this] { Click(); });
}

void DailyRewardButtonView::Inject(Container& services) {
    services.Fill(dailyRewardManager, soundController);
}

void DailyRewardButtonView::OnStart() {
    // The value is inverted: collected false lights the badge, true turns it off.
    dailyRewardManager->IsCollected().Subscribe(*this,
                                                [this](bool collected) { notificationIcon->SetActive(!collected); });
}

void DailyRewardButtonView::Click() const {
    soundController->PlaySound(SoundSystem::Sounds::Click);
    // Click returns without waiting for the popup's task, so nothing here may depend on its
    // result.
    dailyRewardManager->OpenDailyPopup().Forget();
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
