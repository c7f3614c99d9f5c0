/*
 * Keeps one booster switch in step with the booster system. Updates from the system and taps on
 * the switch both end in Select, which writes the choice back to the system and redraws the panels
 * from it, so the two can't drift apart. Initialize has to run before the view follows anything,
 * and Dispose ends that.
 */
#include "progression/episode/BoosterView.h"

#include "content/language/NumberExtension.h"
#include "core/util/TimeUtility.h"
#include "economy/boosters/BoosterSystem.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "progression/episode/BlockingWarning.h"
#include "progression/episode/Shortage.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/buttons/SwitchButton.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

NYRA_COMPONENT(BoosterView)

void BoosterView::Describe(Fields& fields) {
    fields.Required("boosterType", boosterType);
    fields.Required("switchButton", switchButton);
    fields.Required("countPanel", countPanel);
    fields.Required("countText", countText);
    fields.Required("timeText", timeText);
    fields.Required("timePanel", timePanel);
    fields.Required("infinite", infinite);
    fields.Required("check", check);
    fields.Required("lockedPanel", lockedPanel);
    fields.Action("BoosterClick", [this] { BoosterClick(); });
}

void BoosterView::Inject(Container& services) {
    services.Fill(popupController, gameManager, progressFeatureManager, boosterSystem);
}

void BoosterView::Initialize() {
    // Dropping the old subscriptions first keeps a repeated Initialize from handling each update
    // twice.
    Dispose();
    boosterSystem->OnBoosterUpdated().Subscribe(subscriptions, [this] { OnBoosterUpdated(); });
    boosterSystem->GetBooster(boosterType).timeLeft.Subscribe(subscriptions, [this](float seconds) {
        OnTimeChanged(seconds);
    });
    OnBoosterUpdated();
}

void BoosterView::Dispose() {
    subscriptions.Reset();
}

void BoosterView::BoosterClick() {
    if (boosterSystem->CanBeActivated(boosterType)) {
        // The tap has already flipped the switch, so IsOn is the new choice. While unlimited time
        // runs, a tap that turned it off is overruled and the switch goes back on.
        Select(boosterSystem->IsBoosterTimeActive(boosterType) || switchButton->IsOn());
        return;
    }
    // Undoes the flip that the tap made, since there is nothing to activate.
    Select(false);
    OpenBlockingWarning(*gameManager, *popupController, Shortage::NoBooster(*popupController)).Forget();
}

void BoosterView::OnBoosterUpdated() {
    const bool isOpen = progressFeatureManager->IsBoosterUnlocked(boosterType) &&
                        !progressFeatureManager->HasAnyOtherBoosterTutorial(boosterType);
    switchButton->SetInteractable(isOpen);
    lockedPanel->SetActive(!isOpen);
    // A booster that is locked, or can no longer be activated, is also deselected in the system,
    // not just on screen.
    Select(isOpen && boosterSystem->CanBeActivated(boosterType) && boosterSystem->IsBoosterActive(boosterType));
}

void BoosterView::Select(bool on) const {
    if (on) {
        boosterSystem->ActivateBooster(boosterType);
    } else {
        boosterSystem->DeactivateBooster(boosterType);
    }
    const bool unlimited = on && boosterSystem->IsBoosterTimeActive(boosterType);
    // Set without notifying, so that showing a state is not taken for a tap.
    switchButton->SetIsOnWithoutNotify(on);
    countText->SetText(LanguageSystem::NumberExtension::FormatInt(boosterSystem->GetBoosterCount(boosterType)));
    countPanel->SetActive(!on);
    timePanel->SetActive(unlimited);
    infinite->SetActive(unlimited);
    check->SetActive(on && !unlimited);
}

void BoosterView::OnTimeChanged(float seconds) const {
    timeText->SetText(Util::TimeUtility::StringifyTimeH(seconds));
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
