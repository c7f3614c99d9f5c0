#include "tutorials/level/LevelTutorialController.h"

#include "gameplay/camera/CameraManager.h"
#include "gameplay/level/BaseGameManager.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/async/Wait.h"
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

/// An unseen child that takes the taps on its parent's rectangle, enlarged by `margin`.
void AddTapArea(Node& parent, Vec2 margin) {
    Node& area = parent.AddChild("TapArea");
    area.SetAnchors(Vec2(0), Vec2(1));
    area.SetSizeDelta(margin);
    area.Add<Image>().SetAlpha(0);
}

} // namespace

BaseGameManager& LevelTutorialController::Level() {
    return *Ref(World::Get().FindFirst<BaseGameManager>());
}

CameraManager& LevelTutorialController::LevelCamera() {
    return *Ref(World::Get().FindFirst<CameraManager>());
}

void LevelTutorialController::TakeOverLevel() {
    HideUntilReset(Find("Hud/Pause"));
    if (Node* timer = World::Get().Find("Hud/Timer")) {
        FadeUntilReset(*timer, 0);
    }
    AddTapArea(*tutorialObjects.createdViews, Vec2(0));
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

void LevelTutorialController::DimLaterNames(bool dim) {
    for (Node* name : Find("NameHolder").CopyChildren() | std::views::drop(1)) {
        FadeUntilReset(*name, dim ? DimmedName : 1);
    }
}

Button& LevelTutorialController::OfferObject(HiddenObjectView& view, const Camera& camera) {
    const Ref<HiddenObjectView> object = view;
    const Ref<Button> dummy = CreateSpriteDummy(*Ref(view.GetNode().GetInChildren<SpriteRenderer>()), camera);
    AddTapArea(dummy->GetNode(), TapMargin);
    view.SetIsTarget(true);
    dummy->OnClick().Subscribe(ThisStep(), [this, object] {
        Level().OnObjectsClick(object->GetBounds().Center(), {object});
        OnNext();
    });
    ThisStep().OnEnd([dummy] {
        if (dummy) {
            dummy->SetActive(false);
        }
    });
    return *dummy;
}

void LevelTutorialController::Watch(double seconds) {
    Hand().Hide();
    tutorialObjects.textPanel->Hide();
    Dim(false);
    After(ThisStep(), seconds, Clock::Scaled, [this] { OnNext(); });
}

void LevelTutorialController::Announce(std::string_view tag) {
    SetSkipButtonPosition(false);
    Dim(true);
    ShowNyra(true);
    ShowNextButton(true);
    Speak(tag);
    PointAtNextButton();
}

void LevelTutorialController::CompleteWithGestures() const {
    Complete();
    ShowMovementPopup({}, {MovementState::Zoom, MovementState::Move});
}

} // namespace Com::Pelvanto::Nyra::Tutorial
