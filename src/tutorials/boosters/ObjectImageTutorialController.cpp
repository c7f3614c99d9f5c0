/*
 * Lets the player try the picture on a copy of a list entry. Pressing the copy notes the time and
 * shows the shadow image; releasing it hides the image, and goes on only after a long enough hold.
 * A short tap leaves the step waiting for another try.
 */
#include "gameplay/hud/list/BaseAnimatedInfoView.h"
#include "platform/async/FrameLoop.h"
#include "tutorials/boosters/BoosterTutorialController.h"
#include "ui/buttons/PressedButton.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player hold an entry of the list long enough to see its picture.
class ObjectImageTutorialController final : public BoosterTutorialController {
public:
    explicit ObjectImageTutorialController(Manager::Progress::ProgressFeatureManager& progressFeatureManager)
        : BoosterTutorialController(progressFeatureManager, Economy::BoosterType::ObjectImage,
                                    "tutorial_object_image_0") {}

private:
    static constexpr double LeastHoldSeconds = 0.4;

    // Unscaled, so that a slowed or paused game does not falsify the length of the hold.
    static double Now() { return FrameLoop::Get().Time(Clock::Unscaled); }

    void Demonstrate() override {
        Dim(true);
        Instruct("tutorial_object_image_1");
        const Node& copy = CreateDummyView(InfoView(1).GetNode());
        const Ref view = &copy.Require<Gameplay::BaseAnimatedInfoView>();
        auto& button = copy.Require<UI::PressedButton>();
        button.OnDown().Subscribe(ThisStep(), [this, view] {
            pressTime = Now();
            view->ShowShadowImage();
        });
        button.OnUp().Subscribe(ThisStep(), [this, view] {
            view->HideShadowImage();
            // Pressed at 10.0 and released at 10.3, the hold of 0.3 seconds is too short; released
            // at 10.5, it ends the step.
            if (Now() - pressTime >= LeastHoldSeconds) {
                OnNext();
            }
        });
        PointAt(copy);
    }

    double pressTime = 0;
};

NYRA_TUTORIAL(ObjectImage, ObjectImageTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
