/*
 * Explains the clue on a copy of its entry, then offers a copy of the play button, and at last
 * clicks the real one through the episode's view. Missing energy is given at the start, so that
 * the click can be paid for. The first step finds the nodes that the later ones use, and so must
 * run before them.
 */
#include "core/analytics/AnalyticsConstants.h"
#include "core/util/ProjectConstants.h"
#include "economy/energy/EnergySystem.h"
#include "platform/async/Wait.h"
#include "progression/episode/EpisodeDetailedView.h"
#include "tutorials/overlay/BaseTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using Util::Constants::ProjectConstants::MiniGameEnergySpend;

/// Shows the first clue in the episode's file, and has the player start its mini-game.
class ClueTutorialController final : public BaseTutorialController {
public:
    explicit ClueTutorialController(Economy::EnergySystem& energySystem) : energySystem(energySystem) {}

private:
    /// Below the clue.
    static constexpr float SpeechHeight = -370;

    void Step(int number) override {
        switch (number) {
        case 0:
            return SetUp();
        case 1:
            return ShowTheClue();
        case 2:
            return PressPlay();
        default:
            // Not owned by the step, since Complete could end the step, and with it an owned task,
            // before the click.
            return CompleteAndPlay().Forget();
        }
    }

    void SetUp() {
        HideTopBar();
        playButton = Find("EpisodePlayButton");
        energyMask = Find("EnergyMask");
        HideUntilReset(*energyMask);
        // Adds the whole cost and not the shortfall: with a cost of 5 and a balance of 3, the
        // player would have 8.
        if (!energySystem.HasAmount(MiniGameEnergySpend)) {
            energySystem.Add(MiniGameEnergySpend, AnalyticsSystem::AnalyticsConstants::AnalyticsTutorial);
        }
        OnNext();
    }

    void ShowTheClue() {
        Announce("tutorial_clue_0", SpeechHeight);
        CreateDummyView(Find("MiniGames/Layout").Child(0));
        Fade(*playButton, 0, ThisStep());
    }

    void PressPlay() {
        Instruct("tutorial_clue_1");
        // SetUp hid the mask until the reset, but this step needs it back sooner.
        energyMask->SetActive(true);
        OfferMuteCopy(*playButton);
    }

    Task<> CompleteAndPlay() {
        co_await Yield(Phase::LastPostLateUpdate);
        // Kept in a local, so that nothing of the controller is needed after Complete.
        const Ref episodeDetailedView = playButton->GetInParent<StoryScreens::EpisodeDetailedView>();
        Complete();
        episodeDetailedView->PlayClick();
    }

    Economy::EnergySystem& energySystem;
    Ref<Node> playButton;
    Ref<Node> energyMask;
};

NYRA_TUTORIAL(Clue, ClueTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
