/*
 * Plays whole levels through simulated taps, drags, pinches and waits, then compares the level
 * state, the balances and the screen. A test usually calls Begin, which turns tutorials off,
 * starts the chosen level and waits for the picture to take taps. After that it acts through
 * `game` and reads results through Level(), View() and the services behind Get. The helpers look
 * up the level manager, the camera and the targets again at each call, so they follow the level
 * that is running. The tests that take a window size call Resize before they start a level,
 * because it restarts the game.
 */
#include "content/camera/CameraBounds.h"
#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "driver/Levels.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/balances/ObjectSystem.h"
#include "economy/balances/StarSystem.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/camera/DifferenceArea.h"
#include "gameplay/hud/list/ObjectNameView.h"
#include "gameplay/level/BaseGameManager.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "gameplay/scoring/CandyStarUtility.h"
#include "platform/assets/ContentStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/text/Label.h"
#include "platform/ui/Canvas.h"
#include "progression/ILevelSystemController.h"
#include "support/GameTest.h"
#include "ui/layout/Visibility.h"

namespace Com::Pelvanto::Nyra::Gameplay {
namespace {

using Driver::Levels::Choice;
using Driver::Levels::Target;
using Economy::BoosterType;
using LevelSystem::ILevelSystemController;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Levels of the first episode that a new player plays without dialogs.
const Choice FindAllLevel{.level = 1};
// Level numbers count from zero, as DifferenceLevels() shows by putting its loop index into a
// Choice, so this is the third level of the episode.
const Choice HiddenLevel{.level = 2};
// The picture is drawn twice here, so GetObjects gives two views for an object: index 0 on the
// left, index 1 on the right.
const Choice DifferenceLevel{.level = 4};

class LevelTest : public Testing::GameTest {
protected:
    // Call this before a level is started: the size is set first so that the restarted game comes
    // up in it.
    void Resize(int width, int height) {
        window.width = width;
        window.height = height;
        Restart();
    }

    /// Ends when the picture takes taps.
    void Begin(const Choice& choice) {
        game->RunFrames();
        // With tutorials on, a TutorialPopup may open before the level is free, so the switch has
        // to come before Start.
        Util::TutorialUtility::SetShowTutorials(false);
        Driver::Levels::Start(*game, choice);
        Play({.button = "Hud/Pause"});
        // The pause button can be found slightly before the picture accepts taps; this wait
        // bridges the gap.
        game->Wait(0.3);
    }

    // Needs a running level. Don't hold the reference across the start of another level, since it
    // belongs to the manager found at this moment.
    static BaseGameManager& Level() { return *Ref(World::Get().FindFirst<BaseGameManager>()); }
    static Camera& LevelCamera() { return Ref(World::Get().FindFirst<CameraManager>())->GetCamera(); }
    // In world units. Zooming in shrinks the rectangle and panning moves it, so tests read the
    // zoom from its height and the pan from its x.
    static Rect View() { return CameraExtensions::OrthographicBounds(LevelCamera()); }
    // In pixels of the level camera's own viewport, which in a difference level is the right copy
    // and not the whole window.
    static Vec2 Middle() { return LevelCamera().PixelRect().Center(); }

    // If nothing matches, find gives the end, the index equals the size and at() throws instead of
    // reading past the vector. If the third target is the first listed one, the index is 2.
    static Target FirstTarget(bool listed = true) {
        const std::vector<Target> targets = Driver::Levels::Targets();
        return targets.at(std::ranges::find(targets, listed, &Target::listed) - targets.begin());
    }

    // The targets are read again before each tap, because a find can bring a waiting object onto
    // the list. Asking for more finds than there are objects makes FirstTarget throw.
    void Find(int count = 1) {
        for (int i = 0; i < count; ++i) {
            game->Tap(FirstTarget().point);
        }
    }

    // The number is taken once, before the first tap, and includes targets not yet listed, as
    // these move onto the list while slots become free.
    void FindTheRest() { Find(static_cast<int>(Driver::Levels::Targets().size())); }
    // A point 3 % in from the left edge at half height: (30, 300) in a window of 1000 by 600. It
    // counts as one wrong click while the picture takes taps.
    void Miss() { game->Tap(Screen::Get().Size() * Vec2(0.03F, 0.5F)); }
    int Hints() { return Get<Economy::HintSystem>().Amount().Value(); }
    LevelSystem::EpisodeModel Episode() { return Get<ILevelSystemController>().GetEpisode(0, 0); }

    // Ends with the warning open on top of the pause popup. The caller must then choose:
    // Buttons/First leaves the level, Buttons/Second goes back to the pause popup.
    void AskToLeave() {
        Tap("Pause");
        Until({.popup = "PausePopup"});
        Tap("Home");
        Until({.popup = "WarningPopup"});
    }
};

// The parameter is the window's width and height.
class LevelOnScreenTest : public LevelTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelOnScreenTest, EveryModeIsPlayedFromItsTitleCardToItsResult) {
    Resize(GetParam().first, GetParam().second);
    int objects = 0;
    for (const Choice& choice : {HiddenLevel, FindAllLevel, DifferenceLevel}) {
        Driver::Levels::Start(*game, choice);
        Play({.popup = "TimerPopup"});
        // Counted at the title card, before anything is found. The object balance at the end must
        // equal the sum over the three levels, one for each object.
        objects += static_cast<int>(Level().HiddenObjects().size());
        Play({.popup = "LevelFinishedPopup"});
        // Play finds the objects by itself, so a wrong click here would mean that it tapped a
        // point the picture does not accept as a find.
        EXPECT_EQ(Level().Play().WrongClick(), 0);
    }
    EXPECT_EQ(Get<Economy::ObjectSystem>().Amount().Value(), objects);
}

// The shapes run from 4:3 through 16:9 to a wide 13:6.
INSTANTIATE_TEST_SUITE_P(Screens, LevelOnScreenTest,
                         ::testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1300, 600)));

TEST_F(LevelTest, ThePictureOfTheLastLevelIsFreedWhenAnotherIsPlayed) {
    Begin(HiddenLevel);
    const std::string key = Get<Manager::GameManager>().LastLoadedLevelKey();
    // A weak pointer watches the texture without owning it. A shared pointer held here would keep
    // the texture alive and defeat the check.
    const std::weak_ptr<Texture> page = ContentStore::Get().Atlases().Atlas(key)->Sprites().at(0)->GetTexture();
    // The texture must be alive now, or its being gone later would prove nothing.
    ASSERT_FALSE(page.expired());
    Begin({.episode = 1, .level = 2});
    EXPECT_TRUE(page.expired());
}

TEST_F(LevelTest, OnlyListedObjectsAreFoundAndEachFreesItsSlot) {
    Begin(HiddenLevel);
    const LevelPlay& play = Level().Play();
    // The ids keep the order in which they come onto the list, which the checks below rely on by
    // index.
    const std::vector<std::string> ids = Level().GetLevelModel().targetObjects;

    // A tap on a name in the list belongs to the hud and must not count as a miss.
    game->Tap("SecondName");
    EXPECT_EQ(play.WrongClick(), 0);
    Miss();
    // The last target lies in the picture but is not listed yet, so tapping it is a wrong click,
    // the second one after Miss().
    game->Tap(Driver::Levels::Targets().back().point);
    EXPECT_EQ(play.WrongClick(), 2);

    // The point is stored because the target is gone from Targets() after its find. The second tap
    // on the same spot then hits nothing and becomes the third wrong click.
    const Vec2 second = Driver::Levels::Targets().at(1).point;
    game->Tap(second);
    game->Tap(second);
    EXPECT_EQ(play.CorrectClick(), 1);
    EXPECT_EQ(play.WrongClick(), 3);
    // Three ids are listed at a time. Finding ids[1] frees the middle slot, and the next one
    // waiting, ids[3], takes that very place instead of joining at the end.
    EXPECT_THAT(Level().ActiveHiddenObjects().Items(), ElementsAre(ids[0], ids[3], ids[2]));

    // With ten ids, the one find above and eight more here leave a single object, so one name view
    // remains and the count reads 9X.
    Find(static_cast<int>(ids.size()) - 2);
    game->Wait(1);
    const std::vector<ObjectNameView*> shown = World::Get().FindAll<ObjectNameView>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->ObjectId(), ids.back());
    EXPECT_THAT(Texts(), Contains(fmt::format("{}X", ids.size() - 1)));
}

TEST_F(LevelTest, TheResultIsScoredAndPaidEvenWhileTheLeaderboardHangs) {
    Begin(HiddenLevel);
    // The leaderboard service gives no answer from here on, so the result has to be worked out and
    // paid without waiting for it.
    game->Script("leaderboards", ServiceMode::Hang);
    float max = 0;
    float time = 0;
    float score = 0;
    int found = 0;
    Miss();
    while (!Level().CheckGameEnded()) {
        // Points and time are read before the object is found, while it is still the first listed
        // target.
        const HiddenObjectView& view = *Level().GetObject(FirstTarget().id);
        const auto point = static_cast<float>(view.Point());
        max += point;
        time += view.Time();
        // Each further find in the combo is worth 16 % more: with 100 points apiece the first
        // three add 100, 116 and 132. The sum is later compared for equality, so keep the order of
        // these float operations.
        score += point * static_cast<float>(found++) * 0.16F + point;
        // `found` has already been raised, so a hint is used ahead of the first and the second
        // find. These are the 2 hints passed to GetHintBonus below.
        if (found <= 2) {
            Tap("HintButton");
            game->Wait(3);
        }
        Find();
    }
    // The pause button is tapped right after the last find, and this must not keep the level from
    // ending within two seconds.
    game->Tap("Pause");
    ASSERT_TRUE(game->RunUntil([] { return !Level().IsPlaying(); }, 2));

    using namespace CandyStarUtility;
    // The brackets fix the order of the float additions, time bonus first and hint bonus last,
    // because the total is compared for equality with the one sent. The 1 given to
    // GetAccuracyBonus is the single Miss() above.
    const float total = GetHintBonus(max, 2) + (GetAccuracyBonus(max, found, 1) +
                                                (GetTimeBonus(max, time, Level().Play().PlayTime()) + score));
    const int candy = ScoreToCandy(max, total, found, Episode().minCandy);
    // Score() holds the finds with their combo; the bonuses are part of `total` only.
    EXPECT_EQ(Level().Play().Score(), score);
    EXPECT_EQ(Episode().candy, candy);
    EXPECT_EQ(Get<Economy::StarSystem>().Amount().Value(), CandyToStar(candy, Episode().targetCandy));
    EXPECT_GT(Get<Economy::GoldSystem>().Amount().Value(), 0);

    // Once the level has ended, the pause button must open nothing, while the result popup still
    // follows within five seconds.
    game->Tap("Pause");
    game->Wait(1);
    EXPECT_THAT(Driver::Sight::Popups(*game), IsEmpty());
    Until({.popup = "LevelFinishedPopup"}, 5);
    const std::vector<ServiceCall> calls = game->GetEngine().standIns.TakeCalls();
    // The recorded call must carry the total with its bonuses. Calls without a score field fall
    // back to 0.
    EXPECT_THAT(calls, Contains(::testing::Truly([total](const ServiceCall& call) {
                    return call.service == "leaderboards" && call.args.value("score", 0.0F) == total;
                })));
}

TEST_F(LevelTest, PauseFreezesTheComboAndLeavingKeepsOnlyTheCountOfFinds) {
    Begin(FindAllLevel);
    Find(2);
    AskToLeave();
    Tap("Buttons/Second");
    // Going back from the warning leaves the pause popup open. Nine seconds pass there, and the
    // combo of 2 must survive them.
    game->Wait(9);
    Tap("Continue");
    game->Wait(1);
    EXPECT_EQ(Level().Play().Combo().Value(), 2);
    EXPECT_EQ(Level().Play().WrongClick(), 0);
    EXPECT_THAT(Texts(), Contains("2 / 10"));

    Find();
    AskToLeave();
    Tap("Buttons/First");
    Until({.scene = "Dashboard"});
    // Pausing set the time scale to 0, so leaving from the pause popup has to restore it.
    EXPECT_EQ(FrameLoop::Get().TimeScale(), 1);
    EXPECT_EQ(Episode().candy, 0);
    // Two finds before the first pause and one after it: they stay in the object balance although
    // the episode gets no candy.
    EXPECT_EQ(Get<Economy::ObjectSystem>().Amount().Value(), 3);
}

TEST_F(LevelTest, ThePictureTakesNoTapsWhileThePausePopupComesIn) {
    Begin(FindAllLevel);
    Tap("Hud/Pause");
    // Stops at the first moment when time stands still. Waiting for the finished popup would skip
    // the very phase that is tested.
    ASSERT_TRUE(game->RunUntil([] { return FrameLoop::Get().TimeScale() == 0; }));
    Miss();
    EXPECT_EQ(Level().Play().WrongClick(), 0);
}

TEST_F(LevelTest, AHintIsPaidOnceAndAlwaysGivesTheCameraBack) {
    Begin(HiddenLevel);
    const int hints = Hints();
    const Rect whole = View();
    // The point is taken beforehand because the button disappears after the first tap. The second
    // tap lands on the same spot and must not spend another hint.
    const Vec2 button = Driver::Sight::PointOn("HintButton").value();
    game->Tap(button);
    game->Tap(button);
    game->Wait(0.15);
    EXPECT_EQ(Hints(), hints - 1);
    EXPECT_FALSE(Driver::Sight::FindButton("HintButton"));

    Find();
    game->Wait(0.5);
    // The gap between the fingers grows tenfold, which zooms in. The check asks just for a view
    // less than half as high as the whole picture.
    game->Pinch(Middle(), 100, 1000, 1.5);
    game->Wait(1);
    EXPECT_LT(View().height, whole.height / 2);

    Tap("HintButton");
    game->Wait(3);
    // The hint started from a zoomed view and must end with the whole picture in sight again.
    EXPECT_NEAR(View().height, whole.height, 0.01F);
    // One hint for the double tap and one for the tap after the pinch.
    EXPECT_EQ(Level().Play().HintsUsed(), 2);
}

TEST_F(LevelTest, WithoutHintsTheButtonOpensTheShopAndTimeStandsStillMeanwhile) {
    Begin(HiddenLevel);
    // Spends exactly what the player owns, so the balance is zero whatever a new player starts
    // with.
    Get<Economy::HintSystem>().Spend(Hints(), "Test");
    Tap("HintButton");
    Until({.popup = "HintPopup"});
    EXPECT_EQ(FrameLoop::Get().TimeScale(), 0);
    Tap("FreePack/Card/Buy");
    ASSERT_TRUE(game->RunUntil([this] { return Hints() > 0; }));
    Tap("Close");
    game->Wait(1);
    EXPECT_EQ(FrameLoop::Get().TimeScale(), 1);
    Tap("HintButton");
    game->Wait(0.2);
    // The first tap opened the shop and used no hint, so the tap after the purchase is the only
    // one counted.
    EXPECT_EQ(Level().Play().HintsUsed(), 1);
}

TEST_F(LevelTest, TheViewFollowsTheFingerAndStaysWithinThePicture) {
    Begin(HiddenLevel);
    EXPECT_NEAR(View().width, 26, 0.01F);
    for (int notch = 0; notch < 15; ++notch) {
        Input::Get().TurnWheel(1);
        game->Wait(0.3);
    }
    // A smaller orthographic size means a closer view, so MinZoom is how near the wheel may bring
    // the camera.
    EXPECT_NEAR(LevelCamera().OrthographicSize(), CameraManager::MinZoom, 0.01F);

    // The world point under the finger at the start must still be under it at the end of the drag,
    // give or take 0.15 units.
    const Vec2 grabbed = LevelCamera().ScreenToWorld(Middle());
    const Vec2 pull(400, 100);
    game->Drag({Middle(), Middle() + pull}, 0.3);
    game->Wait(0.5);
    EXPECT_LT(glm::distance(Vec2(LevelCamera().ScreenToWorld(Middle() + pull)), grabbed), 0.15F);

    // Pulling to the right moves the view to the left. Twelve pulls of 400 pixels are meant to
    // carry it to the picture's edge, where it has to stop.
    for (int drag = 0; drag < 12; ++drag) {
        game->Drag({Middle(), Middle() + pull}, 0.2);
    }
    game->Wait(0.5);
    // The picture is 26 units wide and centred on x = 0, so its left edge lies at -13.
    EXPECT_NEAR(View().x, -13, 0.01F);
    EXPECT_EQ(Level().Play().WrongClick(), 0);
}

TEST_F(LevelTest, EachDifferenceIsDrawnOnOneSideAndFoundOnEither) {
    Begin(DifferenceLevel);
    size_t missingOnLeft = 0;
    for (const HiddenObjectStatus& status : Level().HiddenObjects()) {
        const HiddenObjectViews views = Level().GetObjects(status.id);
        // Exactly one of the two copies draws the object; a difference seen on both sides or on
        // neither would be none.
        EXPECT_NE(views.at(0)->IsVisible(), views.at(1)->IsVisible());
        missingOnLeft += views[0]->IsVisible() ? 0 : 1;
    }
    // The sides share the differences evenly. The division rounds down, so with an odd number the
    // left copy lacks the smaller half: 2 of 5.
    EXPECT_EQ(missingOnLeft, Level().HiddenObjects().size() / 2);

    // The divider covers neither copy, so each shows just what its twin shows.
    const Rect left = World::Get().Find("CamLeft")->Require<Camera>().PixelRect();
    const Rect right = LevelCamera().PixelRect();
    const Rect divider = Canvas::ScreenRect(*World::Get().Find("GameCanvas/Divider"));
    // Half a pixel is allowed here and below for rounding between camera and canvas rectangles.
    EXPECT_LE(left.Max().x, divider.Min().x + 0.5F);
    EXPECT_GE(right.Min().x, divider.Max().x - 0.5F);
    EXPECT_FLOAT_EQ(left.width, right.width);
    // Nor does a control lie over one copy only: they all keep off the pictures.
    EXPECT_EQ(left.y, right.y);
    EXPECT_FLOAT_EQ(left.height, right.height);
    for (const char* control : {"Hud/Pause", "Hud/Timer", "Hud/HintButton", "Hud/CountHolder", "Hud/Boosters"}) {
        const Rect drawn = Canvas::ScreenRect(*World::Get().Find(control));
        // The control is shrunk by half a pixel on each side, so that merely touching a picture
        // does not count as an overlap.
        const Rect place = Rect::FromCorners(drawn.Min() + 0.5F, drawn.Max() - 0.5F);
        EXPECT_FALSE(place.Overlaps(left)) << control;
        EXPECT_FALSE(place.Overlaps(right)) << control;
    }
    // And a tap on what frames the pictures is no miss.
    for (const char* frame : {"TopBand", "BottomBand", "GameCanvas/Divider"}) {
        game->Tap(Canvas::ScreenRect(*World::Get().Find(frame)).At({0.3F, 0.3F}));
    }
    game->Wait(0.5);
    EXPECT_EQ(Level().Play().WrongClick(), 0);

    Tap("HintButton");
    game->Wait(3);
    const Target hinted = FirstTarget();
    // Target points refer to the right copy. Subtracting the distance between the copies gives the
    // same spot on the left: with viewports starting at 0 and 660, x = 900 becomes 240.
    game->Tap(hinted.point - Vec2(right.x - left.x, 0));
    game->Wait(1);
    // The hint must end even though the object was found in the left copy.
    EXPECT_EQ(Level().IsHintActive().Value(), HintStatus::Inactive);
    // One find switches off both views, not just the one that was tapped.
    for (const Ref<HiddenObjectView>& view : Level().GetObjects(hinted.id)) {
        EXPECT_FALSE(view->GetNode().IsActive());
    }
}

class DifferencesInViewTest : public LevelTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// Every difference level of the built-in story, its clue levels among them.
    std::vector<Choice> DifferenceLevels() {
        const ILevelSystemController& levels = Get<ILevelSystemController>();
        std::vector<Choice> choices;
        for (int episode = 0; episode < levels.GetStory(0)->numberOfEpisodes; ++episode) {
            const LevelSystem::EpisodeModel model = levels.GetEpisode(0, episode);
            // Normal levels and clue levels are numbered separately, each from zero, so the flag
            // selects both the count and the getter.
            for (const bool clue : {false, true}) {
                for (int level = 0; level < (clue ? model.numberOfClueLevels : model.numberOfLevels); ++level) {
                    const LevelSystem::LevelModel found =
                        clue ? levels.GetClueLevel(0, episode, level) : levels.GetLevel(0, episode, level);
                    if (found.gameType == LevelSystem::GameType::Difference) {
                        choices.push_back({.episode = episode, .level = level, .clue = clue});
                    }
                }
            }
        }
        return choices;
    }
};

// As a new player meets them, tutorials and all, and before any pan or zoom.
TEST_P(DifferencesInViewTest, BothCopiesShowEveryDifferenceFromTheStart) {
    Resize(GetParam().first, GetParam().second);
    game->RunFrames();
    const std::vector<Choice> choices = DifferenceLevels();
    // A list that came out empty would let the loop below pass without checking anything.
    ASSERT_GE(choices.size(), 5);
    for (const Choice& choice : choices) {
        const std::string level =
            fmt::format("episode {} {}level {}", choice.episode, choice.clue ? "clue " : "", choice.level);
        Driver::Levels::Start(*game, choice);
        Play({.button = "Hud/Pause"});
        game->Wait(0.5);
        ASSERT_THAT(Level().HiddenObjects(), Not(IsEmpty())) << level;
        // The whole of the area where differences may lie, and not only this level's, is in view.
        const Rect picture = World::Get().Find("Picture")->GetInChildren<CameraSystem::CameraBounds>()->Bounds();
        const Rect area = Level().AlwaysInView(picture);
        const Rect view = View();
        // DifferenceArea is measured in pixels; dividing by the pixels per unit makes it
        // comparable with world units. The visible area must be higher than that, so there is some
        // margin.
        EXPECT_GT(area.height, static_cast<float>(DifferenceArea.height) / RoomPixelsPerUnit) << level;
        EXPECT_TRUE(glm::all(glm::lessThanEqual(view.Min(), area.Min() + 0.01F)) &&
                    glm::all(glm::greaterThanEqual(view.Max(), area.Max() - 0.01F)))
            << level;
        // The order matters: index 0 is the left camera and index 1 the right one, matching the
        // order of the views.
        const std::array<const Camera*, 2> cameras{&World::Get().Find("CamLeft")->Require<Camera>(), &LevelCamera()};
        for (const HiddenObjectStatus& status : Level().HiddenObjects()) {
            const HiddenObjectViews views = Level().GetObjects(status.id);
            // A tutorial on the way here may already have led to a find, and the views of a found
            // object are switched off, so it is passed over.
            for (size_t copy = 0; copy < cameras.size() && !status.isFount; ++copy) {
                // Viewport coordinates run from 0 to 1 across the camera's own rectangle, so one
                // unit rectangle serves both copies.
                const Vec3 place = cameras[copy]->WorldToViewport(Vec3(views.at(copy)->GetBounds().Center(), 0));
                EXPECT_TRUE(Rect(0, 0, 1, 1).Contains(Vec2(place)))
                    << level << ", object " << status.id << ", copy " << copy;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DifferencesInViewTest,
                         ::testing::Values(std::pair(1600, 1200), std::pair(2170, 1000), std::pair(2500, 1000)));

TEST_F(LevelTest, BoostersShowThePictureCountWhatIsInViewAndDoubleTheGain) {
    Begin({.level = FindAllLevel.level,
           .boosters = {BoosterType::ObjectImage, BoosterType::DisableObjectName, BoosterType::DoubleGain}});
    game->Wait(1);
    const Label& inView = World::Get().Find("InView/Text")->Require<Label>();
    // Nothing is zoomed yet, so the ten objects of the level are in view.
    EXPECT_EQ(inView.Text(), "10");

    // The object's image exists only while the finger is down: it must be there during the press
    // and gone after Lift.
    Input::Get().Press(0, Driver::Sight::PointOn("CountHolder").value());
    game->Wait(0.1);
    EXPECT_NE(World::Get().Find("CountHolder/ObjectImage"), nullptr);
    Input::Get().Lift(0, Driver::Sight::PointOn("CountHolder").value());
    game->Wait(0.1);
    EXPECT_EQ(World::Get().Find("CountHolder/ObjectImage"), nullptr);

    game->Pinch(Middle(), 100, 1000, 1.5);
    game->Wait(0.5);
    // The expected number is worked out from object positions and the camera's view, independently
    // of the label it is compared with.
    const auto visible = std::ranges::count_if(Level().ActiveHiddenObjects(), [](const std::string& id) {
        return View().Contains(Level().GetObject(id)->GetNode().Position());
    });
    EXPECT_LT(visible, 10);
    EXPECT_EQ(inView.Text(), std::to_string(visible));

    Play({.popup = "LevelFinishedPopup"});
    std::map<std::string, float> gold;
    for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
        if (call.call == "ResourceEvent" && call.args.value("ResourceType", "") == "Gold") {
            // Gold movements are added up per item, since one item may be reported in several
            // events.
            gold[call.args.value("ItemType", "")] += call.args.value("Delta", 0.0F);
        }
    }
    EXPECT_GT(gold["GameReward"], 0);
    // The booster books its share as an item of its own, equal to the reward: a reward of 50
    // brings a second 50, which makes 100 together. A missing item reads as 0 from the map, so the
    // check above fails if no reward was reported.
    EXPECT_EQ(gold["GameBoosterDouble"], gold["GameReward"]);
}

TEST_F(LevelTest, ASecretObjectIsShownBeforeTheLevelEndsWhateverTheOrderOfTheLastFinds) {
    Begin({.clue = true});
    // Leaves two objects. The last of the targets is then tapped ahead of the other, which turns
    // their usual order around.
    Find(static_cast<int>(Level().HiddenObjects().size()) - 2);
    game->Wait(1);
    game->Tap(Driver::Levels::Targets().back().point);
    Find();
    Until({.popup = "SecretObjectPopup"});
    game->Wait(3);
    EXPECT_EQ(FrameLoop::Get().TimeScale(), 0);
    // Progress is not saved while the secret object is shown; it moves from 0 to 1 by the time the
    // result popup is up.
    EXPECT_EQ(Episode().clueLastLevel, 0);

    Play({.popup = "LevelFinishedPopup"});
    EXPECT_EQ(Episode().clueLastLevel, 1);
    EXPECT_EQ(Get<ILevelSystemController>().GetMiniGame(0, 0, 0).miniGameStatus, LevelSystem::MiniGameStatus::CanPlay);
}

TEST_F(LevelTest, AChallengeHasNoHintsBoostersOrSecretsAndLeavesTheStoryAlone) {
    // A level with a booster is started first, so that a booster carried over into the challenge
    // would show in the gold paid below.
    Begin({.level = HiddenLevel.level, .boosters = {BoosterType::DoubleGain}});
    LevelSystem::DailyChallengeLevelModel challenge{Get<ILevelSystemController>().GetClueLevel(0, 0, 0), "challenge",
                                                    "board", 70};
    // The model is built from a clue level, so its type has to be replaced before it is played.
    challenge.levelType = LevelSystem::LevelType::DailyChallenge;
    game->Script("leaderboards", ServiceMode::Fail);
    game->Await(Get<Manager::GameManager>().Play(challenge));
    Until({.button = "Hud/Pause"});
    game->Wait(0.3);
    EXPECT_FALSE(Driver::Sight::FindButton("HintButton"));

    FindTheRest();
    Until({.popup = "LevelFinishedLeaderboardPopup"});
    // The 70 set in the model is paid once. With the DoubleGain of the earlier level it would be
    // 140.
    EXPECT_EQ(Get<Economy::GoldSystem>().Amount().Value(), 70);
    EXPECT_EQ(Episode().candy, 0);
    EXPECT_EQ(Episode().clueLastLevel, 0);
}

TEST_F(LevelTest, ALevelThatCannotBeSetUpLeadsHome) {
    Begin(HiddenLevel);
    // A copy of a working model, so the unknown id added below is the one thing wrong with it.
    LevelSystem::LevelModel broken = Level().GetLevelModel();
    broken.targetObjects.emplace_back("unicorn");
    game->Await(Get<Manager::GameManager>().Play(broken));
    Until({.scene = "Dashboard"});
    // Exactly one error is expected, and it has to name the id that could not be placed.
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("unicorn")));
}

TEST_F(LevelTest, ALevelCanBeLeftInTheMiddleOfAnything) {
    const std::vector boosters{BoosterType::ObjectImage, BoosterType::DisableObjectName};
    // Goes straight to the dashboard after the given delay, without the pause popup. The extra
    // second there gives late steps of the abandoned level time to show up as frozen time, blocked
    // input or a stray popup.
    const auto leave = [this](double after) {
        game->Wait(after);
        Get<Manager::GameManager>().OpenDashboard(Manager::DashboardOpenStatus::FromGame);
        Until({.scene = "Dashboard"});
        game->Wait(1);
        EXPECT_EQ(FrameLoop::Get().TimeScale(), 1) << after;
        EXPECT_FALSE(Driver::Sight::IsBlocked(*game)) << after;
        EXPECT_THAT(Driver::Sight::Popups(*game), Not(Contains(::testing::AnyOf("TimerPopup", "LevelFinishedPopup"))));
    };
    // Turns tutorials off for the loop below, which calls Start directly so that it can leave
    // before the level is ready.
    Begin(HiddenLevel);
    // The delays count from the start of the level and spread the exit over its opening, from the
    // first moment to 4.4 seconds.
    for (const double after : {0.0, 1.45, 1.9, 2.5, 4.4}) {
        Driver::Levels::Start(*game, {.level = DifferenceLevel.level, .boosters = boosters});
        leave(after);
    }
    // Here a hint is under way while the objects are being found, so the exits fall into the
    // closing of the level. Begin is needed in each round because the previous one ended on the
    // dashboard.
    for (const double after : {0.0, 0.3, 0.6, 0.7, 0.8, 1.0}) {
        Begin(HiddenLevel);
        game->Tap("HintButton");
        game->Wait(0.1);
        FindTheRest();
        leave(after);
    }
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Gameplay
