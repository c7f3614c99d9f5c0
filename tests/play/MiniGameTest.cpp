/*
 * Plays the mini games to their end with taps and drags, and checks pausing, layout and failed
 * starts around them. A test either starts a game and lets Play find its way through the tutorial,
 * or skips straight to play through the fixture's Begin. Results are read back from the level
 * system, which holds the status of a game by its id, while the shared game data gives the state
 * of the current round. Screen tests set the window size before a restart and measure only once
 * play has begun.
 */
#include "driver/Levels.h"
#include "driver/MiniGames.h"
#include "economy/energy/EnergySystem.h"
#include "minigames/host/MiniGameManager.h"
#include "minigames/puzzle/PieceDragController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PageBook.h"
#include "progression/ILevelSystemController.h"
#include "support/GameTest.h"

namespace Com::Pelvanto::Nyra::MiniGame {
namespace {

using namespace Driver;
using namespace LevelSystem;
using ::testing::Contains;
using ::testing::HasSubstr;

class MiniGameTest : public Testing::GameTest {
protected:
    // The id carries its own path: 101000 is looked up under 1, then 1, then the full id, and 3003
    // under 0, 3 and 3003. The model comes back by value, so a test can change its copy.
    MiniGameModel Model(int id) {
        return Get<ILevelSystemController>().GetMiniGame(id / 100000, id % 100000 / 1000, id);
    }
    bool IsCompleted(int id) { return Model(id).miniGameStatus == MiniGameStatus::Completed; }

    void Begin(int id) {
        MiniGames::Start(*game, id);
        MiniGames::SkipToPlay(*game);
    }
};

// The parameter is the id of the game to play.
class MiniGameWinTest : public MiniGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(MiniGameWinTest, IsWonByTapsAndDragsThroughItsTutorialAndLeadsHome) {
    MiniGames::Start(*game, GetParam());
    Play({.popup = "MiniGameOverPopup"});
    EXPECT_TRUE(IsCompleted(GetParam()));
    Play({.scene = "Dashboard"});
}

TEST_P(MiniGameWinTest, IsWonAfterAPause) {
    Begin(GetParam());
    Tap("Pause");
    Until({.popup = "PausePopup"});
    // Game time stands still behind the popup, so play can go on only after Continue.
    EXPECT_EQ(FrameLoop::Get().TimeScale(), 0);
    Tap("Continue");
    EXPECT_TRUE(MiniGames::IsPlaying());
    Play({.popup = "MiniGameOverPopup"});
    EXPECT_TRUE(IsCompleted(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EachKind, MiniGameWinTest,
                         ::testing::Values(0, 100001, 3, 1002, 3000, 3003, 4000, 4001, 101000),
                         ::testing::PrintToStringParamName());

TEST_F(MiniGameTest, AWrongPickCostsNothingAndAPauseHoldsTheWinBack) {
    Begin(1000);
    Tap("MatchObjectView (2)");
    // For a moment after a wrong pick the matching object can't be tapped either.
    EXPECT_FALSE(Sight::FindButton("MatchObjectView (0)"));
    Tap("MatchObjectView (0)");
    // Comes right after the winning pick. The three seconds that follow would be enough for the
    // win to slip through.
    Tap("Pause");
    game->Wait(3);
    EXPECT_FALSE(IsCompleted(1000));

    Tap("Continue");
    Until({.popup = "MiniGameOverPopup"});
    EXPECT_TRUE(IsCompleted(1000));
}

TEST_F(MiniGameTest, APauseThatComesTooEarlyNeverHoldsTheGameUp) {
    MiniGames::Start(*game, 3);
    MiniGameData::Get().Pause();
    // A pause before play begins is ignored and leaves the state as it was.
    EXPECT_EQ(MiniGameData::Get().State().Value(), MiniGameState::Waiting);

    // As play begins the tutorial is opening, which turns the pause popup away.
    Lifetime once;
    MiniGameData::Get().State().Subscribe(once, [&once](MiniGameState state) {
        if (state == MiniGameState::Playing) {
            // Ended before the pause, so that a later return to Playing doesn't pause the game
            // again.
            once.End();
            MiniGameData::Get().Pause();
        }
    });
    Play({.popup = "MiniGameOverPopup"});
}

TEST_F(MiniGameTest, AWinBehindThePausePopupRestartsTime) {
    Begin(1000);
    Tap("Pause");
    Until({.popup = "PausePopup"});
    MiniGameData::Get().Complete();
    Until({.popup = "DialogPopup"});
    // The pause had set the scale to 0. Unless the win restores it, whatever follows would stand
    // still.
    EXPECT_EQ(FrameLoop::Get().TimeScale(), 1);
}

TEST_F(MiniGameTest, APieceLocksOnlyNearItsPlaceAndThenStays) {
    Begin(1);
    const auto pieces = World::Get().FindAll<Puzzle::Piece>();
    // The piece with the highest order lies on top, so no other piece catches the drag.
    Puzzle::Piece& piece = *std::ranges::max(pieces, {}, &Puzzle::Piece::Order);
    // Carries the piece two units aside and then to its place plus the miss. A miss of 0.6 leaves
    // it loose and 0.4 locks it, so the limit lies between them. The last drop tries to pull the
    // locked piece away.
    const auto dropAt = [&](Vec3 miss) {
        const auto point = [&](Vec3 world) { return Sight::ToScreen(piece.GetNode(), world).value(); };
        const Vec3 from = piece.GetNode().Position();
        game->Drag({point(from), point(from + Vec3(2, 0, 0)), point(piece.RightPosition() + miss)}, 0.3);
        game->Wait(1);
    };
    dropAt({0.6F, 0, 0});
    EXPECT_FALSE(piece.IsInRightPosition());
    dropAt({0.4F, 0, 0});
    EXPECT_EQ(piece.GetNode().LocalPosition(), piece.RightPosition());
    dropAt({2, 0, 0});
    EXPECT_EQ(piece.GetNode().LocalPosition(), piece.RightPosition());
}

TEST_F(MiniGameTest, PagesTurnBothWaysUntilTheClueLocksTheBook) {
    Begin(2000);
    const PageBook& book = *World::Get().FindFirst<PageBook>();
    const Rect pages = Canvas::ScreenRect(book.GetNode());
    struct Pull {
        float from;
        float to;
        int sheet;
    };
    // From and to are fractions of the book's width. Pulling from 0.9 to 0.75 is too short and the
    // sheet falls back, while 0.9 to 0.2 turns it. The last pull is as long but stays on sheet 3,
    // where the clue has locked the book.
    for (const Pull pull : {Pull{0.1F, 0.9F, 1},
                            {0.9F, 0.75F, 1},
                            {0.9F, 0.2F, 2},
                            {0.1F, 0.8F, 1},
                            {0.9F, 0.2F, 2},
                            {0.9F, 0.2F, 3},
                            {0.9F, 0.2F, 3}}) {
        game->Drag({pages.At({pull.from, 0.5F}), pages.At({pull.to, 0.5F})}, 0.2);
        game->Wait(0.5);
        EXPECT_EQ(book.CurrentSheet(), pull.sheet) << pull.from << " to " << pull.to;
    }
    Until({.popup = "MiniGameOverPopup"});
}

// The screens between 4:3 and 5:2 that a table has to fit.
struct Screen {
    int width;
    int height;
};
// The ratios are 4:3, about 2.17 and 5:2, so both ends and a screen between them are tried.
constexpr std::array<Screen, 3> Screens = {{{1600, 1200}, {1302, 600}, {1500, 600}}};

class TableFitTest : public MiniGameTest {
protected:
    // The size is set before the restart so that the new game is laid out for it. The pause button
    // is measured last, because its place depends on the screen.
    void BeginOn(Screen screen, int id) {
        window.width = screen.width;
        window.height = screen.height;
        Restart();
        Begin(id);
        whole = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        pause = Sight::FindButton("Pause").value().rect;
    }

    /// Where a sprite of the world is drawn.
    static Rect OnScreen(const SpriteRenderer& sprite) {
        const Rect bounds = sprite.Bounds();
        const auto corner = [&](Vec2 point) { return Sight::ToScreen(sprite.GetNode(), Vec3(point, 0)).value(); };
        return Rect::FromCorners(corner(bounds.Min()), corner(bounds.Max()));
    }

    void ExpectInSightAndClear(const Rect& rect, const std::string& what) const {
        // The part on screen is as large as the whole rectangle only if nothing sticks out.
        EXPECT_EQ(rect.Intersection(whole).Size(), rect.Size()) << what << " is cut off";
        EXPECT_FALSE(rect.Overlaps(pause)) << what << " lies under the pause button";
    }

    Rect whole;
    Rect pause;
};

TEST_F(TableFitTest, ThePuzzleFillsEveryScreenAndNoScrapStartsOutOfSight) {
    for (const Screen screen : Screens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        BeginOn(screen, 1);
        for (const Puzzle::Piece* piece : World::Get().FindAll<Puzzle::Piece>()) {
            ExpectInSightAndClear(OnScreen(piece->GetNode().Require<SpriteRenderer>()), piece->GetNode().Name());
        }
        // A narrow screen shows the mat about as large as a wide one does.
        const Rect mat = OnScreen(Ref(World::Get().Find("Mat"))->Require<SpriteRenderer>());
        EXPECT_GT(mat.height, whole.height * 0.55F);
    }
}

TEST_F(TableFitTest, TheOpenBookKeepsClearOfThePauseButton) {
    for (const Screen screen : Screens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        BeginOn(screen, 3);
        ExpectInSightAndClear(Canvas::ScreenRect(*Ref(World::Get().Find("BookPro/Cover"))), "the book");
    }
}

TEST_F(MiniGameTest, AGameThatCannotStartWarnsAndGivesTheEnergyBack) {
    Begin(1000);
    MiniGameModel broken = Model(1);
    // Only the copy loses its properties, so the start fails for want of a prefab name while the
    // stored game stays intact.
    broken.properties.clear();
    const auto energy = [this] { return Get<Economy::EnergySystem>().Amount().Value(); };
    // Read after the first game has started, so its cost doesn't enter the comparison with the 5
    // that are given back.
    const auto before = energy();

    Get<MiniGameManager>().PlayMiniGame(broken, {});
    Until({.popup = "WarningPopup"});
    EXPECT_FALSE(Sight::IsLoading(*game));
    EXPECT_EQ(energy(), before + 5);
    EXPECT_THAT(game->TakeErrors(), Contains(HasSubstr("prefabName")));
}

TEST_F(MiniGameTest, AnAnalysisWaitsOverARestartAndIsCollectedInPlace) {
    constexpr int Gloves = 1001;
    Levels::PassBootGate(*game);
    MiniGameModel analysis = Model(Gloves);
    // Replaces the properties of the copy, which makes this a game that waits for an hour.
    analysis.properties = {{"duration", 3600.0F}};
    int refreshes = 0;
    Get<MiniGameManager>().PlayMiniGame(analysis, [&] { ++refreshes; });
    Until({.popup = "DialogPopup"});
    EXPECT_EQ(refreshes, 0);
    // Taps on until no further button comes within two seconds, so the length of the dialog
    // doesn't matter. The refresh is due once, at its end and not at its opening.
    while (game->RunUntil([] { return Sight::FindButton("Next").has_value(); }, 2)) {
        game->Tap("Next");
    }
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Model(Gloves).gameProgress.ValueOr("speedUpCost"), "1440");
    EXPECT_EQ(Model(Gloves).miniGameStatus, MiniGameStatus::Waiting);

    // Exactly the duration passes while the game is closed, which must already be enough to
    // collect.
    Restart(3600);
    Levels::PassBootGate(*game);
    EXPECT_EQ(Model(Gloves).miniGameStatus, MiniGameStatus::CanCollect);
    Get<MiniGameManager>().CompleteSendAnalysis(Model(Gloves), {});
    EXPECT_TRUE(IsCompleted(Gloves));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::MiniGame
