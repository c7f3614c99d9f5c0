/*
 * Lays a mute copy over one of the game's buttons and passes the tap on to the original, whose
 * click ends the lesson.
 */
#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player tap the first picture, where it twinkles.
class ClickMiniGameTutorialController final : public MiniGameTutorialController {
    void Teach(int number) override {
        if (number > 1) {
            return Complete();
        }
        const Ref stepButton = &Find("GameCanvas/ClickGame").Child(1).Child(0).Require<Button>();
        OfferMuteCopy(stepButton->GetNode(), [stepButton] { stepButton->Click(); });
        // Has to follow OfferMuteCopy, which aims the hand at the copy; the later call replaces
        // that aim.
        PointAt(*Ref(stepButton->GetNode().Find("Hint")), GameCamera());
    }
};

NYRA_TUTORIAL(ClickMiniGame, ClickMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
