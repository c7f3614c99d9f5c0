/*
 * Plays the pairs and the clutter by tapping and dragging the things themselves, and checks the
 * moments in which input must be refused. Begin starts a game by its id and skips to where it can
 * be played. Screen points are worked out from the nodes, so a test can move a card or a piece
 * first and still hit it. Two of the tests end by playing the game to its end, which shows that
 * the odd input has not left it stuck.
 */
#include "driver/MiniGames.h"
#include "minigames/matchtwo/MatchTwoManager.h"
#include "minigames/organize/OrganizeController.h"
#include "platform/scene/World.h"
#include "support/GameTest.h"

namespace Com::Pelvanto {
namespace {

using namespace Driver;
using MatchTwo::Card;
using Nyra::MiniGame::MiniGameData;

/// The pairs and the clutter, two games played with things on a table.
class TableGamesTest : public Testing::GameTest {
protected:
    void Begin(int id) {
        MiniGames::Start(*game, id);
        MiniGames::SkipToPlay(*game);
    }

    void TapOn(const Component& thing, double secondsAfter) {
        game->Tap(Sight::ToScreen(thing.GetNode()).value());
        game->Wait(secondsAfter);
    }

    static bool IsFaceUp(const Ref<Card>& card) { return card->GetNode().Find("Front")->IsActiveSelf(); }
};

TEST_F(TableGamesTest, CardsTurnBackUnlessTheyMatchAndTakeNoTapsMeanwhile) {
    Begin(100000000);
    std::vector<Ref<Card>> cards = World::Get().FindFirst<MatchTwo::MatchTwoManager>()->Cards();
    // Sorted by id, the two cards of a pair lie side by side: 0 and 1 match, while 2 belongs to
    // another pair.
    std::ranges::sort(cards, {}, [](const Ref<Card>& card) { return card->Id(); });
    const auto faceUp = [&cards] { return std::ranges::count_if(cards, IsFaceUp); };

    TapOn(*cards[0], 0.5);
    EXPECT_EQ(faceUp(), 1);
    TapOn(*cards[0], 0.5);
    EXPECT_EQ(faceUp(), 0);

    TapOn(*cards[0], 0);
    TapOn(*cards[2], 0);
    // This card would match the first one. It must be ignored while two unequal cards are face up,
    // so the count stays at 2 and then falls to 0.
    TapOn(*cards[1], 0.3);
    EXPECT_EQ(faceUp(), 2);
    game->Wait(1);
    EXPECT_EQ(faceUp(), 0);

    TapOn(*cards[0], 0);
    TapOn(*cards[1], 0.5);
    EXPECT_TRUE(cards[0]->IsFound() && cards[1]->IsFound());

    // Moved clear of the pause popup's buttons.
    cards[2]->GetNode().SetLocalPosition(Vec2(-8, 0));
    // Taken before the pause, so that the tap goes to the card's place while the popup is open.
    const Vec2 aside = Sight::ToScreen(cards[2]->GetNode()).value();
    Tap("Pause");
    Until({.popup = "PausePopup"});
    game->Tap(aside);
    Tap("Continue");
    game->Wait(1);
    EXPECT_FALSE(IsFaceUp(cards[2]));
    Play({.popup = "MiniGameOverPopup"});
}

TEST_F(TableGamesTest, TheLetterIsTakenOnlyFromUnderThreePiecesAtMost) {
    Begin(101000);
    const auto& heap = *World::Get().FindFirst<Organize::OrganizeController>();
    EXPECT_FALSE(heap.Target().IsUncovered());

    // Four pieces lie on the letter's edge, and leave its middle free.
    for (const auto& piece : heap.Pieces()) {
        const bool stays = piece->GetNode().Name().starts_with("Shaving") || piece->GetNode().Name() == "GluePot";
        piece->GetNode().SetLocalPosition(Vec2(stays ? 2 : -6, 0));
    }
    TapOn(heap.Target(), 3);
    EXPECT_FALSE(MiniGameData::Get().IsCompleted());
    // With the pot gone three pieces still cover the letter, and that is few enough to take it.
    heap.GetNode().Find("GluePot")->SetLocalPosition(Vec2(-6, 0));
    TapOn(heap.Target(), 2);
    EXPECT_TRUE(MiniGameData::Get().IsCompleted());
}

TEST_F(TableGamesTest, APauseDropsThePieceAndTheHeapCanStillBeCleared) {
    Begin(101000);
    const auto& heap = *World::Get().FindFirst<Organize::OrganizeController>();
    const Node& top = heap.Pieces().back()->GetNode();
    Lifetime watching;
    // Subscribed for one move only. The pause therefore falls in the middle of the drag and does
    // not come back when the heap is cleared below.
    heap.OnMove().SubscribeOnce(watching, [] { MiniGameData::Get().Pause(); });
    const Vec3 before = top.Position();
    const Vec2 from = Sight::ToScreen(top).value();
    game->Drag({from, from + Vec2(300, 0)}, 0.3);
    EXPECT_EQ(top.Position(), before);

    Tap("Continue");
    Play({.popup = "MiniGameOverPopup"});
}

} // namespace
} // namespace Com::Pelvanto
