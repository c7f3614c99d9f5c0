#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "tutorials/overlay/HandView.h"

namespace Driver {
namespace {

/// Taps only where the hand does. Where it shows a gesture, or nothing while the screen is free, the game is played.
void FollowTheHand(Bot& bot) {
    const auto* hand = World::Get().FindFirst<Com::Pelvanto::Nyra::Tutorial::HandView>();
    if (hand != nullptr && hand->IsTapping()) {
        bot.Game().Tap(Sight::ToScreen(hand->GetNode()).value());
    } else if (World::Get().SceneName() != "Dashboard" && World::Get().Find("TutorialPopup(Clone)/Dimmer") == nullptr) {
        bot.PlayScene();
    }
}

void MakeTheGesture(Bot& bot) {
    const Vec2 center = Screen::Get().Size() / 2.0F;
    if (World::Get().Find("MovementPopup(Clone)/Zoom") != nullptr) {
        bot.Game().Pinch(center, center.y / 2, center.y, 0.4);
    } else {
        bot.Game().Drag({center, center * 0.8F}, 0.3);
    }
}

} // namespace

NYRA_TACTIC(TutorialPopup, FollowTheHand)
NYRA_TACTIC(MovementPopup, MakeTheGesture)

} // namespace Driver
