/*
 * Runs a drawer that lies over a blurred still of the screen. Opening blocks clicks, hides the top
 * bar, takes the still and slides the panel in; closing brings the bar back first, slides the
 * panel out and then lifts the cover. The pending action in topBarHidden doubles as the flag for
 * an open drawer, and the handler of level changes reads it to decide whether a new still is
 * needed.
 */
#include "home/meta/drawer/DrawerController.h"

#include "content/camera/StaticCameraStack.h"
#include "content/camera/UIBlurEffect.h"
#include "core/flow/GameManager.h"
#include "core/util/Raise.h"
#include "home/meta/MetaGameManager.h"
#include "home/meta/drawer/DrawerPanel.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using CameraSystem::StaticCameraStack::CullBelowCameraControllers;

namespace {

/// For a new room to be laid out before its still is taken.
constexpr int SettlingFrames = 3;

} // namespace

NYRA_COMPONENT(DrawerController)

void DrawerController::Describe(Fields& fields) {
    fields.Required("uiBlurEffect", uiBlurEffect);
    fields.Required("uiCamera", uiCamera);
    fields.Required("drawerPanel", drawerPanel);
    fields.Required("metaGameManager", metaGameManager);
    fields.Action("Open", [this] { Open().Forget(); });
    fields.Action("Close", [this] { Close().Forget(); });
}

void DrawerController::Inject(Container& services) {
    services.Fill(topCanvas, gameManager);
}

void DrawerController::OnStart() {
    gameManager->ActiveMataLevel().Changed().Subscribe(*this, [this] { OnLevelChanged().Forget(); });
    uiBlurEffect->SetUICamera(uiCamera);
    uiBlurEffect->HideBlur();
    drawerPanel->Initialize();
    SetCanvasActive(false);
}

Task<> DrawerController::Open() {
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    const TopBar::LayoutToken token = topCanvas->PushLayout(TopBar::TopCanvasViewLayout::None, true);
    // The bar is tested when the action runs, not now, so one that has gone in the meantime is
    // skipped.
    topBarHidden = Finally([bar = Ref(*topCanvas), token] {
        if (bar) {
            bar->PopLayout(token, true);
        }
    });
    co_await Cover();
    co_await drawerPanel->Show();
}

Task<> DrawerController::Close() {
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    topBarHidden.Run();
    co_await drawerPanel->Hide();
    Uncover();
}

Task<> DrawerController::OnLevelChanged() {
    // A closed drawer has no still to replace, so the change passes without effect here.
    if (!topBarHidden.IsPending()) {
        co_return;
    }
    // The cover culls the cameras below, so it must come off before a still of the new room can be
    // taken.
    Uncover();
    co_await WaitUntil([this] { return metaGameManager->IsChanged(); });
    co_await DelayFrames(SettlingFrames);
    co_await Cover();
    drawerPanel->Refresh();
    gameManager->ShowLoading().Set(false);
}

Task<> DrawerController::Cover() {
    // The still is taken before the canvas is on and the cameras below are off; otherwise it could
    // not show the screen as it was.
    co_await uiBlurEffect->ShowBlur(true);
    SetCanvasActive(true);
    CullBelowCameraControllers(*uiCamera, true);
}

void DrawerController::Uncover() const {
    CullBelowCameraControllers(*uiCamera, false);
    uiBlurEffect->HideBlur();
    SetCanvasActive(false);
}

void DrawerController::SetCanvasActive(bool active) const {
    GetNode().Require<Canvas>().SetEnabled(active);
    GetNode().Require<GraphicRaycaster>().SetEnabled(active);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
