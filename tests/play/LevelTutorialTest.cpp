/*
 * Goes through the tutorials by tapping where the hand on the screen points, or by skipping them,
 * and checks that the level is left fully playable. Tutorials stay on here, so Begin stops at the
 * TutorialPopup instead of at a free level. Hand() supplies the point for the next tap, and
 * ExpectTheLevelIsFree examines what a tutorial could leave behind: popups, locked zoom, changed
 * lists or a faded hud. Further tests cover lessons that must not repeat, the energy given for the
 * first clue, and the nudge for an idle player.
 */
#include "driver/Levels.h"
#include "economy/balances/HintSystem.h"
#include "economy/energy/EnergySystem.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/level/BaseGameManager.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "support/GameTest.h"
#include "tutorials/overlay/HandView.h"

namespace Com::Pelvanto::Nyra::Tutorial {
namespace {

using Driver::Levels::Choice;
using Driver::Levels::Target;
using Economy::BoosterType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Choice FirstFind{.clue = true};
const Choice FirstHint{};
const Choice FirstDifference{.episode = 1, .clue = true};

class LevelTutorialTest : public Testing::GameTest {
protected:
    void Begin(const Choice& choice) {
        Driver::Levels::Start(*game, choice);
        Play({.popup = "TutorialPopup"});
    }

    static Gameplay::BaseGameManager& Level() { return *Ref(World::Get().FindFirst<Gameplay::BaseGameManager>()); }
    int Hints() { return Get<Economy::HintSystem>().Amount().Value(); }

    /// Waits for the hand, and gives where it points.
    Vec2 Hand() {
        // The hand may appear a while after the popup, so up to five seconds are allowed. If there
        // are several hands, the last one found is used.
        EXPECT_TRUE(game->RunUntil([] { return World::Get().FindFirst<HandView>() != nullptr; }, 5));
        return Driver::Sight::ToScreen(World::Get().FindAll<HandView>().back()->GetNode()).value();
    }

    void ExpectTheLevelIsFree() {
        // Gives the closing tutorial time to disappear before its traces are looked for.
        game->Wait(1);
        EXPECT_THAT(Driver::Sight::Popups(*game), IsEmpty());
        EXPECT_TRUE(Driver::Sight::FindButton("Hud/Pause"));
        EXPECT_FALSE(Level().DisableZoom());
        EXPECT_EQ(Level().Play().WrongClick(), 0);
        for (const Target& target : Driver::Levels::Targets()) {
            // Compared in both directions: a target marked as listed must be active, and one that
            // is not marked must not be. This catches a tutorial that leaves its own selection on
            // the list.
            EXPECT_EQ(target.listed, Level().ActiveHiddenObjects().Contains(target.id)) << target.id;
        }
        for (const CanvasGroup* group : World::Get().Find("Hud")->GetAllInChildren<CanvasGroup>()) {
            // A hud group that a tutorial dimmed must be fully opaque again.
            EXPECT_EQ(group->Alpha(), 1) << group->GetNode().Path();
        }
    }
};

class LevelTutorialOnScreenTest : public LevelTutorialTest,
                                  public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelTutorialOnScreenTest, FollowingTheHandMakesOneRealFind) {
    // Both sizes are set before Restart, so the game comes up in the new window.
    std::tie(window.width, window.height) = GetParam();
    Restart();
    for (const Choice& choice : {FirstFind, FirstHint, FirstDifference}) {
        Begin(choice);
        const int hints = Hints();
        // Of the three choices only FirstHint is not a clue level. Its hand points at the hint
        // button first, and tapping it spends a hint.
        if (!choice.clue) {
            game->Tap(Hand());
            EXPECT_EQ(Hints(), hints - 1);
        }
        // The point is taken before the drag and the stray tap, neither of which may move the
        // picture or count as a miss while the tutorial leads.
        const Vec2 hand = Hand();
        game->Drag({{300, 300}, {100, 200}}, 0.2);
        game->Tap(Vec2(60, 300));
        Vec2 taught = Driver::Levels::Targets().front().point;
        if (choice.episode == FirstDifference.episode) {
            // The hand points into the left copy.
            taught.x -= World::Get().Find("CamRight")->Require<Camera>().PixelRect().x -
                        World::Get().Find("CamLeft")->Require<Camera>().PixelRect().x;
        }
        // Up to four pixels apart still counts as pointing at the object.
        EXPECT_LT(glm::distance(hand, taught), 4);

        Play({.button = "Hud/Pause"});
        ExpectTheLevelIsFree();
        EXPECT_EQ(Level().Play().CorrectClick(), 1);
        // A larger size is a wider view, so the camera must not stay zoomed in on the taught
        // object.
        EXPECT_GT(World::Get().FindFirst<Gameplay::CameraManager>()->GetCamera().OrthographicSize(), 4);
        // The hint spent in the hint lesson has been given back by now, so the balance is the one
        // from the start.
        EXPECT_EQ(Hints(), hints);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelTutorialOnScreenTest,
                         ::testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1300, 600)));

TEST_F(LevelTutorialTest, SkippingAtAnyStepFreesTheLevel) {
    // Follow the hand for `taps` steps, let `wait` seconds pass, then skip. The waits place the
    // skip at different moments within a step.
    struct Case {
        Choice choice;
        int taps = 0;
        double wait = 0;
        // False for the first find, which has no hint button, and for the case where the hint
        // itself has just been tapped.
        bool hasHintButton = true;
    };
    for (const Case& given : {
             Case{FirstFind, 0, 0, false},
             Case{FirstFind, 1, 0.3, false},
             Case{FirstFind, 1, 1.5, false},
             Case{FirstHint},
             Case{FirstHint, 1, 2, false},
             Case{FirstDifference},
             Case{FirstDifference, 0, 1},
             Case{FirstDifference, 1, 0.3},
             Case{{.level = 2, .boosters = {BoosterType::ObjectImage}}, 1},
             Case{{.level = 2, .boosters = {BoosterType::DisableObjectName}}, 1},
             Case{{.level = 1, .boosters = {BoosterType::DisableObjectName}}, 1, 0.8},
             Case{{.level = 1, .boosters = {BoosterType::DoubleGain}}},
         }) {
        SCOPED_TRACE(fmt::format("level {}.{}, {} taps", given.choice.episode, given.choice.level, given.taps));
        Begin(given.choice);
        for (int tap = 0; tap < given.taps; ++tap) {
            game->Tap(Hand());
        }
        game->Wait(given.wait);
        Tap("TutorialSkip");
        ExpectTheLevelIsFree();
        EXPECT_EQ(Driver::Sight::FindButton("HintButton").has_value(), given.hasHintButton);
    }
}

TEST_F(LevelTutorialTest, EachBoosterIsTaughtOnceAndThePictureHasToBeHeld) {
    // The boosters are deliberately in another order than the lessons, which come as ObjectImage,
    // DisableObjectName, DoubleGain in the check at the end.
    const Choice armed{.level = 2,
                       .boosters = {BoosterType::DoubleGain, BoosterType::DisableObjectName, BoosterType::ObjectImage}};
    Begin(armed);
    game->Tap(Hand());
    // A press of 0.2 seconds that stays in place is too short to count as holding, so the tutorial
    // must still be open.
    game->Drag({Hand(), Hand()}, 0.2);
    game->Wait(1);
    EXPECT_THAT(Driver::Sight::Popups(*game), ElementsAre("TutorialPopup"));
    // The first round finishes the lessons. The later ones start the same level with the same
    // boosters and must find it free.
    for (int play = 0; play < 3; ++play) {
        Play({.button = "Hud/Pause"});
        ExpectTheLevelIsFree();
        Driver::Levels::Start(*game, armed);
        ASSERT_TRUE(game->RunUntil([] { return Level().IsPlaying(); }));
        game->Wait(0.5);
    }
    ExpectTheLevelIsFree();

    std::vector<std::string> completed;
    for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
        if (call.call == "AutoPopup" && call.args.value("Confirm", "") == "Complete") {
            completed.push_back(call.args.value("Popup", ""));
        }
    }
    // The match is exact, so a lesson completed a second time would add a name and fail.
    EXPECT_THAT(completed, ElementsAre("TutorialPopup_ObjectImage", "TutorialPopup_DisableObjectName",
                                       "TutorialPopup_DoubleGain"));
}

TEST_F(LevelTutorialTest, TheFirstClueIsPaidForOnceEvenByAPlayerShortOfEnergy) {
    Begin(FirstFind);
    Play({.popup = "EpisodePopup"});
    Until({.popup = "TutorialPopup"});
    game->Tap(Hand());
    Tap("TutorialSkip");
    Until({.popup = "EpisodePopup"});
    // Skipping the lesson in the episode popup must leave its play button usable.
    EXPECT_TRUE(Driver::Sight::FindButton("EpisodePlayButton"));
    EXPECT_NE(World::Get().Find("EnergyMask"), nullptr);

    auto& energy = Get<Economy::EnergySystem>();
    // Leaves exactly 3 energy: a balance of 10 would spend 7.
    energy.Spend(energy.Amount().Value() - 3, "Test");
    Tap("Close");
    game->Wait(1);
    Tap("Lift/Cover");
    Until({.popup = "TutorialPopup"});
    // The lesson tops the energy up by five, from 3 to 8.
    EXPECT_EQ(energy.Amount().Value(), 8);
    game->Tap(Hand());
    game->Tap(Hand());
    game->Wait(0.3);
    // Playing the clue costs those five again, so the player is back at 3 and has paid nothing of
    // their own.
    EXPECT_EQ(energy.Amount().Value(), 3);
}

TEST_F(LevelTutorialTest, AListedObjectWobblesForAPlayerWhoIsStuck) {
    Begin(FirstFind);
    Tap("TutorialSkip");
    const Ref<Gameplay::HiddenObjectView> first = Level().GetObject(Level().ActiveHiddenObjects()[0]);
    // Measured from the skip: still at 24 seconds, wobbling at 26. The two checks enclose the
    // moment, so a changed delay must stay between them or move both.
    game->Wait(24);
    EXPECT_FALSE(first->IsShaking());
    game->Wait(2);
    EXPECT_TRUE(first->IsShaking());
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Tutorial
