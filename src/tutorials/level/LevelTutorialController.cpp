/*
 * Supplies the moves that lessons inside a level share: clearing controls away, taking objects out
 * of play, and offering one object through a button laid over it. SwitchOffTargets comes first and
 * OfferObject then makes a single object a target again. The fading of names lasts one step, while
 * the changes to Pause, the timer and the targets last until the tutorial ends.
 */
#include "tutorials/level/LevelTutorialController.h"

#include "gameplay/camera/CameraManager.h"
#include "gameplay/level/BaseGameManager.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using namespace Gameplay;

namespace {

constexpr float DimmedName = 0.5F;
/// About as far beside an object as the level itself accepts a tap, on both sides together.
constexpr Vec2 TapMargin{120};

} // namespace

BaseGameManager& LevelTutorialController::Level() {
    return *Ref(World::Get().FindFirst<BaseGameManager>());
}

CameraManager& LevelTutorialController::LevelCamera() {
    return *Ref(World::Get().FindFirst<CameraManager>());
}

void LevelTutorialController::TakeOverLevel() {
    HideUntilReset(Find("Hud/Pause"));
    // The timer may be missing and is then passed over. Pause may not: the Find above throws,
    // which ends the tutorial as a skip.
    if (Node* timer = World::Get().Find("Hud/Timer")) {
        Fade(*timer, 0, GetLifetime());
    }
}

void LevelTutorialController::SwitchOffTargets() {
    for (const HiddenObjectStatus& status : Level().HiddenObjects()) {
        for (const Ref<HiddenObjectView>& view : Level().GetObjects(status.id)) {
            view->SetIsTarget(false);
            OnReset([view] {
                if (view) {
                    view->SetIsTarget(true);
                }
            });
        }
    }
}

void LevelTutorialController::DimLaterNames() {
    // With four names the last three are faded; with one or none, nothing is.
    for (Node* name : Find("NameHolder").CopyChildren() | std::views::drop(1)) {
        Fade(*name, DimmedName, ThisStep());
    }
}

Button& LevelTutorialController::OfferObject(HiddenObjectView& view, const Camera& camera) {
    Button& dummy = CreateSpriteDummy(*Ref(view.GetNode().GetInChildren<SpriteRenderer>()), camera);
    Node& tapArea = dummy.GetNode().AddChild("TapArea");
    // Stretched over the whole button, so the size delta is added to the button's size: a copy of
    // 200 by 100 gets a tap area of 320 by 220.
    tapArea.SetAnchors(Vec2(0), Vec2(1));
    tapArea.SetSizeDelta(TapMargin);
    tapArea.Add<Image>().SetAlpha(0);

    view.SetIsTarget(true);
    // The level is told of a tap at the object's center, wherever in the tap area it landed.
    AwaitTap(dummy, [object = Ref(view)] { Level().OnObjectsClick(object->GetBounds().Center(), {object}); });
    return dummy;
}

void LevelTutorialController::CompleteWithGestures() const {
    Complete();
    // The lesson ends so close up that nothing on the list may be in view.
    CameraManager& camera = LevelCamera();
    // Guarded by the camera and not by this tutorial, whose lifetime is over before the popup
    // calls back.
    ShowMovementPopup(camera.Guard([&camera] { camera.ZoomOut(); }), {MovementState::Zoom, MovementState::Move});
}

} // namespace Com::Pelvanto::Nyra::Tutorial
