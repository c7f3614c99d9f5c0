#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "ui/buttons/PressedButton.h"

namespace Driver {
namespace {

constexpr double HoldSeconds = 0.6;

bool AsksToHold() {
    Node* copies = World::Get().Find("CreatedViews");
    return copies != nullptr && copies->GetInChildren<Com::Pelvanto::Nyra::UI::PressedButton>() != nullptr;
}

/// Taps only where the hand does. Where it shows a gesture, or nothing while the screen is free, the game is played.
void FollowTheHand(Bot& bot) {
    if (const std::vector<Sight::Hand> hands = Sight::Hands(); !hands.empty() && hands.back().taps) {
        const Vec2 point = hands.back().point;
        if (AsksToHold()) {
            bot.Game().Drag({point, point}, HoldSeconds);
        } else {
            bot.Game().Tap(point);
        }
    } else if (World::Get().Find("TutorialPopup(Clone)/Shield") == nullptr) {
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
