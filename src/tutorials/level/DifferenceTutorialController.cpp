#include "gameplay/level/BaseGameManager.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/render/Camera.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tutorials/level/LevelTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Shows one difference, drawn on the left and missing on the right, with a hand on each place.
class DifferenceTutorialController final : public LevelTutorialController {
private:
    static constexpr std::string_view TaughtObject = "15";
    static constexpr double FindSeconds = 1;

    void Step(int number) override {
        switch (number) {
        case 0:
            return SetUp();
        case 1:
            return TapTheDifference();
        case 2:
            return Watch(FindSeconds);
        case 3:
            return Announce("tutorial_continue");
        default:
            return CompleteWithGestures();
        }
    }

    void SetUp() {
        TakeOverLevel();
        SwitchOffTargets();
        left = Level().GetObjects(TaughtObject).at(0);
        right = Level().GetObjects(TaughtObject).at(1);
        left->SetVisible(true);
        right->SetVisible(false);
        // The place is in view already, as every difference is from the start, and the camera stays where the
        // level will begin.
        OnNext();
    }

    void TapTheDifference() {
        Instruct("tutorial_difference_0");
        Node& missing = OfferObject(*right, Find("CamRight").Require<Camera>()).GetNode();
        missing.Require<Image>().SetAlpha(0);
        HandView& secondHand = Instantiate(Hand(), missing);
        secondHand.Show();
        secondHand.GetNode().SetLocalPosition(Vec2(0));
        OfferObject(*left, Find("CamLeft").Require<Camera>());
    }

    Ref<Gameplay::HiddenObjectView> left;
    Ref<Gameplay::HiddenObjectView> right;
};

NYRA_TUTORIAL(Difference, DifferenceTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
