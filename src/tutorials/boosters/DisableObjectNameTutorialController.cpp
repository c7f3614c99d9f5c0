/*
 * Demonstrates its booster on the live level: it steers the camera to the first hidden object,
 * waits for the zoom, and then explains a copy of the first name or of the counter's part while
 * the screen darkens and clears. All of it is one coroutine owned by the step, which ends by
 * offering the next button.
 */
#include "gameplay/camera/CameraManager.h"
#include "gameplay/hud/list/BaseAnimatedInfoView.h"
#include "gameplay/level/BaseGameManager.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "tutorials/boosters/BoosterTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using Gameplay::CameraManager;

/// Zooms in on the first object, and lights up the part of the list that tells what is in view.
class DisableObjectNameTutorialController final : public BoosterTutorialController {
public:
    explicit DisableObjectNameTutorialController(Manager::Progress::ProgressFeatureManager& progressFeatureManager)
        : BoosterTutorialController(progressFeatureManager, Economy::BoosterType::DisableObjectName,
                                    "tutorial_disable_name_0") {}

private:
    static constexpr float ZoomTolerance = 0.1F;
    static constexpr float DimSeconds = 0.2F;
    static constexpr float HoldSeconds = 1;
    static constexpr float UndimSeconds = 0.3F;

    void Demonstrate() override { ZoomInAndExplain().OwnedBy(ThisStep()); }

    Task<> ZoomInAndExplain() {
        CameraManager& camera = LevelCamera();
        camera.targetPosition = Level().GetObject(Level().HiddenObjects().front().id)->GetBounds().Center();
        camera.targetOrthographicSize = CameraManager::MinZoom;
        // Setting the target does not move the camera at once, so this watches the real size. The
        // tolerance of 0.1 spares it from waiting for an exact match that a gradual approach might
        // never reach.
        co_await WaitUntil(
            [] { return LevelCamera().GetCamera().OrthographicSize() < CameraManager::MinZoom + ZoomTolerance; });
        Level().CheckIsOnScreen();

        Instruct(ListsNames() ? "tutorial_disable_name_1_hidden" : "tutorial_disable_name_1_other");
        CreateDummyView(ListsNames() ? InfoView(0).GetNode() : Find("CountHolder/InView"));
        co_await FlashDimming();
        // Comes after the fade to zero, so the layer is already invisible when it goes.
        Dim(false);
        ShowNextButton(true);
        PointAt(tutorialObjects.nextButton->GetNode());
    }

    Sequence FlashDimming() {
        const Ref blackImage = &tutorialObjects.blackUiView->Require<Image>();
        const float alpha = blackImage->Alpha();
        // The alpha was read before it is changed below, and the restore is registered first too,
        // so an interruption at any point of the flash still brings it back.
        OnReset([blackImage, alpha] {
            if (blackImage) {
                blackImage->SetAlpha(alpha);
            }
        });
        // Must precede Dim, or full darkness could show before the fade in. The flash then takes
        // 0.2 + 1 + 0.3 = 1.5 seconds.
        blackImage->SetAlpha(0);
        Dim(true);
        return Sequence(ThisStep())
            .Append(Tweens::Fade(*blackImage, alpha, DimSeconds))
            .AppendInterval(HoldSeconds)
            .Append(Tweens::Fade(*blackImage, 0, UndimSeconds));
    }
};

NYRA_TUTORIAL(DisableObjectName, DisableObjectNameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
