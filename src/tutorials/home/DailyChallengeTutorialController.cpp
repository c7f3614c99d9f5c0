/*
 * Greets the player, leads through the home button into the daily challenge popup, and offers the
 * play button there. The shared steps come from the base class; what is added here is scrolling
 * the popup's rows to a challenge that can be played before its button is copied.
 */
#include "liveops/challenge/DailyChallengePopup.h"
#include "progression/features/ProgressFeatureManager.h"
#include "tutorials/home/FeatureTutorialController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player start their first daily challenge.
class DailyChallengeTutorialController final : public FeatureTutorialController {
public:
    explicit DailyChallengeTutorialController(Manager::Progress::ProgressFeatureManager& progressFeatureManager)
        : progressFeatureManager(progressFeatureManager) {}

private:
    void MarkDone() override { progressFeatureManager.CompleteDailyChallengeTutorial(); }

    void Step(int number) override {
        switch (number) {
        case 0:
            HideTopBar();
            HideUntilReset(Find("TopLayout"));
            return OnNext();
        case 1:
            return Announce("tutorial_daily_challenge_0");
        case 2:
            return ShowHomeButton("BottomLayout/DailyChallengeButton", "tutorial_daily_challenge_1");
        case 3:
            return AwaitPopup(PopupSystem::PopupConstants::DailyChallengePopup);
        case 4:
            // Only a challenge that can be played shows this button, and it may lie beyond the edge of the screen.
            RevealPlayable();
            return ShowPopupButton("Panel/PlayButton", "tutorial_daily_challenge_2");
        default:
            return Finish();
        }
    }

    // Does what it can and reports nothing. Without a popup of this type, or without a playable
    // row, the view stays as it is, and ShowPopupButton, which runs next, decides whether the
    // tutorial goes on.
    void RevealPlayable() const {
        const auto popup = popupController->GetPopup(PopupSystem::PopupConstants::DailyChallengePopup)
                               .As<Popup::DailyChallenge::DailyChallengePopup>();
        if (popup == nullptr) {
            return;
        }
        const auto& rows = popup->ChallengeViews();
        // A row may have no model yet, so that is tested first. Of four rows, one empty, one not
        // playable and two playable, the third is revealed.
        const auto playable = std::ranges::find_if(rows, [](const auto& row) {
            return row->GetDailyChallengeModel() && row->GetDailyChallengeModel()->IsPlayable();
        });
        if (playable != rows.end()) {
            popup->Reveal(**playable);
        }
    }

    Manager::Progress::ProgressFeatureManager& progressFeatureManager;
};

NYRA_TUTORIAL(DailyChallenge, DailyChallengeTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
