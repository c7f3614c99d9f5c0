/*
 * Keeps step 0 for hiding the pause canvas and hands later steps to the mini-game's script.
 */
#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

void MiniGameTutorialController::Step(int number) {
    if (number > 0) {
        // Needed in each step, because GoTo clears the overlay and so puts the shield up again.
        LetTapsThrough();
        Teach(number);
        return;
    }
    HideUntilReset(Find("PauseCanvas"));
    OnNext();
}

} // namespace Com::Pelvanto::Nyra::Tutorial
