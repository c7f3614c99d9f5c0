/*
 * Plays three mini-games that need one simple action per move: tap a picture, hit the pinata, or
 * turn the globe until its spot can be tapped.
 */
#include "driver/Sight.h"
#include "driver/bot/Bot.h"

namespace Driver {
namespace {

void TapNextPicture(Bot& bot) {
    const Node* layout = World::Get().Find("ClickGame");
    for (const Sight::Control& button : Sight::Buttons()) {
        // Buttons outside the game's own layout are passed over, and without the layout nothing is
        // tapped.
        if (layout != nullptr && button.node->IsWithin(*layout)) {
            return bot.Game().Tap(button.point);
        }
    }
}

void HitPinata(Bot& bot) {
    if (const Node* belly = World::Get().Find("Pinata/Belly")) {
        bot.Game().Tap(Sight::ToScreen(*belly).value());
    }
}

void FindSpotOnGlobe(Bot& bot) {
    const Ref<Node> target = World::Get().Find("Body/Target");
    const Vec3 fromCenter = target->Position() - target->Parent()->Position();
    const Vec2 screen = Screen::Get().Size();
    // The spot is tapped only within about 53 degrees of the negative z axis. An offset of (0, 3,
    // -4) gives -0.8 and a tap; (3, 0, -2) gives about -0.55 and a drag to the right by a sixth of
    // the screen's height.
    if (Normalized(fromCenter).z < -0.6F) {
        bot.Game().Tap(Sight::ToScreen(*target).value());
    } else {
        bot.Game().Drag({screen / 2.0F, screen / 2.0F + Vec2(screen.y / 6, 0)}, 0.3);
        bot.Game().Wait(1);
    }
}

} // namespace

NYRA_TACTIC(ClickGame, TapNextPicture)
NYRA_TACTIC(PinataGame, HitPinata)
NYRA_TACTIC(GlobeGame, FindSpotOnGlobe)

} // namespace Driver
