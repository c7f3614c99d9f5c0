/*
 * Lays a mute copy over one answer and completes the lesson once it is tapped.
 */
#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player pick the answer.
class MatchObjectMiniGameTutorialController final : public MiniGameTutorialController {
    void Teach(int number) override {
        if (number > 1) {
            return Complete();
        }
        const Ref answer = &Find("MatchObjectView (0)").Require<Button>();
        // The original's Click does the work, so the copy has to be mute, or listeners set in the
        // template could act twice.
        OfferMuteCopy(answer->GetNode(), [answer] { answer->Click(); });
    }
};

NYRA_TUTORIAL(MatchObjectMiniGame, MatchObjectMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
