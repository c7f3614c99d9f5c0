/*
 * Plays a short lesson inside a level: the screen is prepared, the player taps one object, the
 * find plays out, the heroine speaks, and the tutorial closes with the gestures popup. Step 0
 * moves on by itself, step 1 ends on the tap, step 2 on a timer and step 3 on Next.
 */
#include "gameplay/camera/CameraManager.h"
#include "gameplay/hud/HintButtonView.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/ui/Button.h"
#include "tutorials/level/LevelTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Leads a new player to the first find. The hint button stays away for the rest of that level.
class HiddenObjectTutorialController final : public LevelTutorialController {
private:
    static constexpr std::string_view TaughtObject = "4";
    static constexpr double FindSeconds = 1;

    void Step(int number) override {
        switch (number) {
        case 0:
            return SetUp();
        case 1:
            return TapTheObject();
        case 2:
            // The fade made in step 1 ended with that step, so it has to be made again here.
            DimLaterNames();
            return Watch(FindSeconds);
        case 3:
            return Announce("tutorial_continue");
        default:
            return CompleteWithGestures();
        }
    }

    void SetUp() {
        SetSkipButtonPosition(true);
        TakeOverLevel();
        // Must come before step 1, where OfferObject makes the taught object a target again.
        SwitchOffTargets();
        Find("HintButton").Require<Gameplay::HintButtonView>().Show(false);
        OnNext();
    }

    void TapTheObject() {
        Instruct("tutorial_hidden_0");
        DimLaterNames();
        OfferObject(*Ref(Level().GetObject(TaughtObject)), LevelCamera().GetCamera());
    }
};

NYRA_TUTORIAL(HiddenObject, HiddenObjectTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
