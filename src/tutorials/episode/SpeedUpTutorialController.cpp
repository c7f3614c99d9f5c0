#include "core/analytics/AnalyticsConstants.h"
#include "core/util/Counter.h"
#include "core/util/TimeFormatter.h"
#include "economy/balances/GoldSystem.h"
#include "platform/async/Wait.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"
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
    SpeedUpTutorialController(TopBar::TopCanvas& topCanvas, Economy::GoldSystem& goldSystem,
                              ILevelSystemController& levelSystemController)
        : topCanvas(topCanvas), goldSystem(goldSystem), levelSystemController(levelSystemController) {}

private:
    static constexpr int AnalysisIndex = 2;
    static constexpr Vec2 TextInsets{70, 300};

    void Step(int number) override {
        if (number == 0) {
            SetUp();
        } else if (number == 1) {
            Offer(*miniGameView->GetNode().Child(0).Find("Time/SpeedUp/SpeedUpButton"), "tutorial_speed_up_0");
        } else if (number == 2) {
            SpeedUp().Forget();
        } else if (number == 3) {
            RecordAsTaught();
            Offer(Find("EpisodePlayButton"), "tutorial_speed_up_1");
        } else {
            Complete();
            episodeDetailedView->PlayClick();
        }
    }

    void SkipTutorial() override {
        miniGameView->Initialize(ReadAnalysis(), miniGameView->Popup());
        miniGameView->Popup()->Refresh();
        BaseTutorialController::SkipTutorial();
    }

    void SetUp() {
        miniGameView = Find("MiniGames/Layout").Child(AnalysisIndex).Require<MiniGameView>();
        episodeDetailedView = Find("EpisodePlayButton").GetInParent<EpisodeDetailedView>();
        OnReset([bar = Ref(topCanvas)] {
            if (bar) {
                bar->ShowAll(true);
            }
        });
        if (!goldSystem.HasAmount(miniGameView->SpeedUpAmount())) {
            goldSystem.Add(miniGameView->SpeedUpAmount(), AnalyticsSystem::AnalyticsConstants::AnalyticsTutorial);
        }
        // The entry's own countdown would take the speed-up button away at its end.
        miniGameView->Dispose();
        OnNext();
        Counter::GetCounter(ThisStep(), Analysis::EndDate(ReadAnalysis()), [this](float seconds) {
            miniGameView->TimeText().SetText(TimeFormatter::FormatHoursMinutesSeconds(seconds));
        }).Forget();
    }

    /// Puts a copy in the place of `button` for this step, and goes on when that is tapped.
    void Offer(Node& button, std::string_view instruction) {
        topCanvas.ShowAll(false);
        ShowSkipButton(true);
        Instruct(instruction, TextInsets);
        Node& copy = CreateDummyView(button);
        auto& onClick = copy.Require<Button>().OnClick();
        onClick.SetTemplateListenerEnabled(0, false);
        onClick.Subscribe(ThisStep(), [this] { OnNext(); });
        PointAt(copy);

        button.SetActive(false);
        ThisStep().OnEnd([live = Ref(button)] {
            if (live) {
                live->SetActive(true);
            }
        });
    }

    Task<> SpeedUp() {
        ClearOverlay();
        ShowSkipButton(false);
        topCanvas.ShowAll(true);
        co_await Yield(Phase::LastPostLateUpdate);
        miniGameView->SpeedUpClick();
        co_await WaitUntil([this] { return miniGameView->GetNode().Child(0).Find("CollectButton")->IsActive(); });
        OnNext();
    }

    void RecordAsTaught() const {
        MiniGameModel analysis = ReadAnalysis();
        analysis.gameProgress[std::string(MiniGameProps::TutorialCompleted)] = "True";
        levelSystemController.SaveMiniGame(analysis);
        miniGameView->Popup()->Refresh();
    }

    MiniGameModel ReadAnalysis() const {
        return levelSystemController.GetMiniGame(0, 0, ILevelSystemController::GetMiniGameId(0, 0, AnalysisIndex));
    }

    TopBar::TopCanvas& topCanvas;
    Economy::GoldSystem& goldSystem;
    ILevelSystemController& levelSystemController;
    Ref<MiniGameView> miniGameView;
    Ref<EpisodeDetailedView> episodeDetailedView;
};

NYRA_TUTORIAL(SpeedUp, SpeedUpTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
