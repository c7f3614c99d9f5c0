/*
 * Has the player speed up one analysis and then collect it. The player taps copies of the buttons,
 * and this controller passes each tap on to the real view. The first step finds the views,
 * provides the gold and stops the entry's own updating; from then on the countdown text is kept
 * running here, and a skip has to start the entry again.
 */
#include "core/analytics/AnalyticsConstants.h"
#include "core/util/Counter.h"
#include "core/util/TimeFormatter.h"
#include "economy/balances/GoldSystem.h"
#include "platform/async/Wait.h"
#include "platform/text/Label.h"
#include "progression/ILevelSystemController.h"
#include "progression/clues/Analysis.h"
#include "progression/clues/MiniGameView.h"
#include "progression/episode/EpisodeDetailedView.h"
#include "tutorials/overlay/BaseTutorialController.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using namespace LevelSystem;
using namespace Revizidur::TimeSystem;
using namespace StoryScreens;

/// Has the player speed the first analysis up, with gold that is given if need be, and collect it.
class SpeedUpTutorialController final : public BaseTutorialController {
public:
    SpeedUpTutorialController(Economy::GoldSystem& goldSystem, ILevelSystemController& levelSystemController)
        : goldSystem(goldSystem), levelSystemController(levelSystemController) {}

private:
    // Serves both as the child's position in the layout, the third, and as the last part of the
    // mini-game's id, so the two must agree.
    static constexpr int AnalysisIndex = 2;

    void Step(int number) override {
        switch (number) {
        case 0:
            return SetUp();
        case 1:
            return OfferSpeedUp();
        case 2:
            return SpeedUp().OwnedBy(ThisStep());
        case 3:
            return OfferCollect();
        default:
            Complete();
            return episodeDetailedView->PlayClick();
        }
    }

    void SkipTutorial() override {
        // Undoes the Dispose of SetUp by starting the entry afresh from its stored state;
        // otherwise it would stay frozen after a skip.
        miniGameView->Initialize(ReadAnalysis(), miniGameView->Popup());
        miniGameView->Popup()->Refresh();
        BaseTutorialController::SkipTutorial();
    }

    void SetUp() {
        miniGameView = Find("MiniGames/Layout").Child(AnalysisIndex).Require<MiniGameView>();
        episodeDetailedView = Find("EpisodePlayButton").GetInParent<EpisodeDetailedView>();
        HideTopBar();
        // The whole price is added, not the shortfall: with a price of 10 and a balance of 4, the
        // player would have 14.
        if (!goldSystem.HasAmount(miniGameView->SpeedUpAmount())) {
            goldSystem.Add(miniGameView->SpeedUpAmount(), AnalyticsSystem::AnalyticsConstants::AnalyticsTutorial);
        }
        // The entry's own countdown would take the speed-up button away at its end.
        miniGameView->Dispose();
        OnNext();
    }

    void OfferSpeedUp() {
        Instruct("tutorial_speed_up_0");
        OfferMuteCopy(*miniGameView->GetNode().Child(0).Find("Time/SpeedUp/SpeedUpButton"));
        // Stands in for the countdown that SetUp stopped. It is bound to the step, and so ends
        // when the speed-up begins.
        Counter::GetCounter(ThisStep(), Analysis::EndDate(ReadAnalysis()), [this](float seconds) {
            miniGameView->TimeText().SetText(TimeFormatter::FormatHoursMinutesSeconds(seconds));
        }).Forget();
    }

    Task<> SpeedUp() {
        // Skipping is barred from here, as the click below spends the gold. The top bar is shown
        // meanwhile, so that the balance can be seen.
        ShowSkipButton(false);
        topCanvas->ShowAll(true);
        co_await Yield(Phase::LastPostLateUpdate);
        miniGameView->SpeedUpClick();
        // Waits for the result itself rather than for a fixed time: the collect button shows that
        // the speed-up went through.
        co_await WaitUntil([this] { return miniGameView->GetNode().Child(0).Find("CollectButton")->IsActive(); });
        OnNext();
    }

    void OfferCollect() {
        // Saved when collecting is offered and not when it is tapped, so it is kept even if the
        // player leaves now.
        RecordAsTaught();
        topCanvas->ShowAll(false);
        Instruct("tutorial_speed_up_1");
        OfferMuteCopy(Find("EpisodePlayButton"));
    }

    void RecordAsTaught() const {
        // Read anew, so that saving keeps what the speed-up changed; a model read earlier would
        // overwrite it.
        MiniGameModel analysis = ReadAnalysis();
        analysis.gameProgress[std::string(MiniGameProps::TutorialCompleted)] = "True";
        levelSystemController.SaveMiniGame(analysis);
        miniGameView->Popup()->Refresh();
    }

    MiniGameModel ReadAnalysis() const {
        return levelSystemController.GetMiniGame(0, 0, ILevelSystemController::GetMiniGameId(0, 0, AnalysisIndex));
    }

    Economy::GoldSystem& goldSystem;
    ILevelSystemController& levelSystemController;
    Ref<MiniGameView> miniGameView;
    Ref<EpisodeDetailedView> episodeDetailedView;
};

NYRA_TUTORIAL(SpeedUp, SpeedUpTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
