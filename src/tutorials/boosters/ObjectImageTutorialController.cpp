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
    /// From the side and clear of the words, since the list is at the screen's lower edge.
    static constexpr float HandAngle = 80;
    static constexpr Vec2 HandPlace{0.88F, 0.5F};

    static double Now() { return FrameLoop::Get().Time(Clock::Unscaled); }

    void Demonstrate() override {
        ShowNyra(false);
        ShowNextButton(false);
        Instruct("tutorial_object_image_1", BesideSkip);

        Node& entry = InfoView(1).GetNode();
        Node& copy = CreateDummyView(entry);
        HideUntilReset(entry);
        const Ref view = &copy.Require<Gameplay::BaseAnimatedInfoView>();
        auto& button = copy.Require<UI::PressedButton>();
        button.OnDown().Subscribe(ThisStep(), [this, view] {
            pressTime = Now();
            view->ShowShadowImage();
        });
        button.OnUp().Subscribe(ThisStep(), [this, view] {
            view->HideShadowImage();
            if (Now() - pressTime >= LeastHoldSeconds) {
                OnNext();
            }
        });
        PointAt(Vec3(copy.WorldRect().At(HandPlace), 0));
        Hand().GetNode().SetLocalRotation(HandAngle);
    }

    double pressTime = 0;
};

NYRA_TUTORIAL(ObjectImage, ObjectImageTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
