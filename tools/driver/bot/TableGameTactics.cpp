/*
 * Plays the card-pairing game and the heap of pieces by reading the cards' identities and the
 * pieces' positions from the scene. Each move turns one card, or either taps the target or drags
 * one piece aside, and the next move looks at the table anew.
 */
#include "driver/GameSession.h"
#include "driver/MiniGames.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "minigames/matchtwo/MatchTwoManager.h"
#include "minigames/organize/OrganizeController.h"
#include "platform/scene/World.h"

namespace Driver {

using namespace Com::Pelvanto;

namespace {

constexpr double DragSeconds = 0.3;
/// How far from the target a piece is put down.
constexpr float Aside = 6;

void TurnACard(Bot& bot) {
    for (const auto* game : World::Get().FindAll<MatchTwo::MatchTwoManager>()) {
        const Ref<MatchTwo::Card> first = game->SelectedCard();
        // With no card selected, any card not yet found will do; otherwise only the other card
        // with the same id.
        const auto next = std::ranges::find_if(game->Cards(), [first](const Ref<MatchTwo::Card>& card) {
            return !card->IsFound() && card != first && (!first || card->Id() == first->Id());
        });
        if (MiniGames::IsPlaying() && !game->IsJudging() && next != game->Cards().end()) {
            bot.Game().Tap(Sight::ToScreen((*next)->GetNode()).value());
            // The selection was read before the tap, so a judgement that starts now means that
            // this tap completed a pair.
            if (first && game->IsJudging()) {
                bot.NoteProgress();
            }
        }
    }
}

/// Taps the target if it is free, and else drags aside what lies nearest to it.
void ClearTheHeap(Bot& bot) {
    for (const auto* heap : World::Get().FindAll<Organize::OrganizeController>()) {
        const Node& target = heap->Target().GetNode();
        const Vec2 middle = target.Position();
        const auto onScreen = [&target](Vec2 point) { return Sight::ToScreen(target, Vec3(point, 0)).value(); };
        if (!MiniGames::IsPlaying()) {
            return;
        }
        if (heap->Target().IsUncovered() && !Organize::Piece::At(middle)) {
            return bot.Game().Tap(onScreen(middle));
        }
        const auto distance = [middle](const Ref<Organize::Piece>& piece) {
            return glm::distance(Vec2(piece->GetNode().Position()), middle);
        };
        // The heap must still hold a piece here, as the minimum of an empty range is undefined.
        const Vec2 nearest = std::ranges::min(heap->Pieces(), {}, distance)->GetNode().Position();
        // A piece over the target's middle is gripped right there, even if another piece's centre
        // is nearer.
        const Vec2 from = Organize::Piece::At(middle) ? middle : nearest;
        // Moves away on the side where it was gripped, at the same height. With the middle at (2,
        // 1), a grip at (1, 3) ends at (-4, 3); a grip on the middle itself goes right, to (8, 1).
        const Vec2 to{middle.x + (from.x < middle.x ? -Aside : Aside), from.y};
        bot.Game().Drag({onScreen(from), onScreen(to)}, DragSeconds);
    }
}

} // namespace

NYRA_TACTIC(MatchTwo, TurnACard)
NYRA_TACTIC(OrganizeGame, ClearTheHeap)

} // namespace Driver
