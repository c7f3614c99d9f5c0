#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player pick the answer.
class MatchObjectMiniGameTutorialController final : public MiniGameTutorialController {
    void Teach(int number) override {
        if (number > 1) {
            return Complete();
        }
        Node& answer = Find("MatchObjectView (0)");
        OfferCopyOf(answer.Require<Button>());
        PointAt(OnOverlay(answer));
    }
};

NYRA_TUTORIAL(MatchObjectMiniGame, MatchObjectMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
