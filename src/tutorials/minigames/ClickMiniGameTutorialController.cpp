#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player tap the first picture.
class ClickMiniGameTutorialController final : public MiniGameTutorialController {
    static constexpr Vec2 HandPlace{200, 200};

    void Teach(int number) override {
        if (number > 1) {
            return Complete();
        }
        OfferCopyOf(Find("GameCanvas/ClickGame").Child(1).Child(0).Require<Button>());
        PointAt(ToOverlay(HandPlace));
    }
};

NYRA_TUTORIAL(ClickMiniGame, ClickMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
