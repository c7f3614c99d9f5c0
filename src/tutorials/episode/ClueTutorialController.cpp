#include "core/analytics/AnalyticsConstants.h"
#include "core/util/ProjectConstants.h"
#include "economy/energy/EnergySystem.h"
#include "platform/async/Wait.h"
#include "platform/ui/Button.h"
#include "progression/episode/EpisodeDetailedView.h"
#include "tutorials/overlay/BaseTutorialController.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using Util::Constants::ProjectConstants::MiniGameEnergySpend;

/// Shows the first clue in the episode's file, and has the player start its mini-game.
class ClueTutorialController final : public BaseTutorialController {
public:
    ClueTutorialController(TopBar::TopCanvas& topCanvas, Economy::EnergySystem& energySystem)
        : topCanvas(topCanvas), energySystem(energySystem) {}

private:
    /// Below the clue.
    static constexpr float SpeechHeight = -370;
    /// Right of the words on Play.
    static constexpr Vec2 HandPlace{0.85F, 0.5F};
    static constexpr float HandAngle = 45;

    void Step(int number) override {
        switch (number) {
        case 0:
            return SetUp();
        case 1:
            return ShowTheClue();
        case 2:
            return PressPlay();
        default:
            return CompleteAndPlay().Forget();
        }
    }

    void SetUp() {
        topCanvas.ShowAll(false);
        OnReset([bar = Ref(&topCanvas)] {
            if (bar) {
                bar->ShowAll(true);
            }
        });
        playButton = Find("EpisodePlayButton");
        energyMask = Find("EnergyMask");
        HideUntilReset(*energyMask);
        if (!energySystem.HasAmount(MiniGameEnergySpend)) {
            energySystem.Add(MiniGameEnergySpend, AnalyticsSystem::AnalyticsConstants::AnalyticsTutorial);
        }
        OnNext();
    }

    void ShowTheClue() {
        Dim(true);
        ShowNyra(true);
        Speak("tutorial_clue_0", SpeechHeight);
        ShowNextButton(true);
        CreateDummyView(Find("MiniGames/Layout").Child(0));
        FadeUntilReset(*playButton, 0);
        PointAtNextButton();
    }

    void PressPlay() {
        ClearOverlay();
        Instruct("tutorial_clue_1");
        energyMask->SetActive(true);
        FadeUntilReset(*playButton, 1);
        Node& copy = CreateDummyView(*playButton);
        ActionEvent& onClick = copy.Require<Button>().OnClick();
        onClick.SetTemplateListenerEnabled(0, false);
        onClick.Subscribe(ThisStep(), [this] { OnNext(); });
        PointAt(Vec3(copy.WorldRect().At(HandPlace), 0));
        Hand().GetNode().SetLocalRotation(HandAngle);
    }

    Task<> CompleteAndPlay() {
        co_await Yield(Phase::LastPostLateUpdate);
        const Ref episodeDetailedView = playButton->GetInParent<StoryScreens::EpisodeDetailedView>();
        Complete();
        episodeDetailedView->PlayClick();
    }

    TopBar::TopCanvas& topCanvas;
    Economy::EnergySystem& energySystem;
    Ref<Node> playButton;
    Ref<Node> energyMask;
};

NYRA_TUTORIAL(Clue, ClueTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
