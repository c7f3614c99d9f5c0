/*
 * Plays the mini-games that are solved by picking a match, placing pieces, turning pages or
 * wiping. Each tactic reads the solution or the area from the live scene objects, but acts on it
 * only through taps and drags on the screen. They do nothing while MiniGames::IsPlaying is false.
 */
#include "driver/GameSession.h"
#include "driver/MiniGames.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "minigames/clean/CleanGameController.h"
#include "minigames/matchobject/MatchObjectView.h"
#include "minigames/puzzle/PieceDragController.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PageBook.h"

namespace Driver {

using namespace Com::Pelvanto;

namespace {

constexpr double DragSeconds = 0.4;

/// The card leads on by itself.
void WatchTheCard(Bot& /*bot*/) {}

void PickTheMatch(Bot& bot) {
    for (const auto* view : World::Get().FindAll<MatchObject::MatchObjectView>()) {
        // Asked again for each view, since a tap may end the game while the loop still runs.
        if (MiniGames::IsPlaying() && view->IsCorrect()) {
            bot.TapAny({view->GetNode().Name()});
        }
    }
}

/// Takes the topmost free piece to its place; one that lies very near it goes by a detour, to make a drag of it.
void PlaceAPiece(Bot& bot) {
    std::vector<Puzzle::Piece*> pieces = World::Get().FindAll<Puzzle::Piece>();
    // A piece is free when a lookup at its own position finds that piece and not another one lying
    // over it.
    std::erase_if(pieces, [](Puzzle::Piece* piece) {
        return Puzzle::PieceDragController::PieceAt(piece->GetNode().Position()) != piece;
    });
    if (!MiniGames::IsPlaying() || pieces.empty()) {
        return;
    }
    // Held by a Ref because the piece may be gone after the drag; it is tested again before its
    // position is read.
    const Ref<Puzzle::Piece> piece = pieces.front();
    const Node& node = piece->GetNode();
    // The right position is relative to the parent, while the drag needs points in the world.
    const Vec3 place = node.Parent()->ToWorld(piece->RightPosition());
    const auto onScreen = [&node](Vec3 point) { return Sight::ToScreen(node, point).value(); };
    bot.Game().Drag({onScreen(node.Position()), onScreen(place + Vec3(1, 0, 0)), onScreen(place)}, DragSeconds);
    if (piece && piece->IsInRightPosition()) {
        bot.NoteProgress();
    }
}

void TurnAPage(Bot& bot) {
    const auto* book = World::Get().FindFirst<PageBook>();
    if (MiniGames::IsPlaying() && book != nullptr && book->Interactable()) {
        const Rect pages = Canvas::ScreenRect(book->GetNode());
        // From the lower right to the left across 70 percent of the width, rising by a tenth of
        // the height.
        bot.Game().Drag({pages.At({0.9F, 0.2F}), pages.At({0.2F, 0.3F})}, DragSeconds);
    }
}

/// In one stroke, to and fro from top to bottom.
void Wipe(Bot& bot) {
    constexpr int Rows = 10;
    const auto* dirty = World::Get().FindFirst<Clean::CleanGameController>();
    if (!MiniGames::IsPlaying() || dirty == nullptr) {
        return;
    }
    const Rect area = Canvas::ScreenRect(dirty->GetNode());
    std::vector<Vec2> points;
    for (int row = 0; row < Rows; ++row) {
        // The rows run through the middle of ten equal bands: y is 0.95, 0.85 and so on down to
        // 0.05. Even rows go from x 0.02 to 0.98 and odd ones back, so each starts on the side
        // where the last ended. The 20 points take 4 seconds.
        const float y = 1 - (static_cast<float>(row) + 0.5F) / Rows;
        const float x = row % 2 == 0 ? 0.02F : 0.98F;
        points.insert(points.end(), {area.At({x, y}), area.At({1 - x, y})});
    }
    bot.Game().Drag(points, Rows * DragSeconds);
}

} // namespace

// The empty tactic matters: a popup without any would be dismissed by Bot::Move.
NYRA_TACTIC(MiniGameOverPopup, WatchTheCard)
NYRA_TACTIC(MatchObject, PickTheMatch)
NYRA_TACTIC(PuzzleGame, PlaceAPiece)
NYRA_TACTIC(BookGame, TurnAPage)
NYRA_TACTIC(CleanGame, Wipe)

} // namespace Driver
