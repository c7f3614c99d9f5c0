/*
 * Shows and hides a popup by switching its canvas and the alpha of its canvas group. The
 * controller drives it through SetState and the opening and closing steps, and changes of state,
 * focus or canvas end in RefreshRaycaster, which decides whether it takes taps. The layouts, click
 * blocks and time scale hold that it takes are remembered in members, so that GiveBack can undo
 * them once the state becomes Closed.
 */
#include "ui/popups/BasePopupExtended.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "content/camera/StaticCameraStack.h"
#include "content/camera/UIBlurEffect.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/flow/GameManager.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/SafeArea.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

using namespace AnalyticsSystem;

NYRA_COMPONENT(BasePopupExtended)

void BasePopupExtended::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields.Optional("popupKey", popupKey);
    fields.Optional("uiBlurEffect", uiBlurEffect);
    fields.Optional("safePaddings", safePaddings);
    fields.Action("CloseClick", [this] { CloseClick(); });
}

void BasePopupExtended::Inject(Container& services) {
    BasePopup::Inject(services);
    services.Fill(soundController, analyticsManager, gameManager, topCanvas);
}

std::string BasePopupExtended::PopupKey() const {
    return popupKey.empty() ? BasePopup::PopupKey() : popupKey;
}

void BasePopupExtended::SetState(PopupState value) {
    BasePopup::SetState(value);
    if (value == PopupState::Opening) {
        // An instance that closed while covered still has `focused` false. Without this reset it
        // would take no taps when it is reused.
        focused = true;
    } else if (value == PopupState::Closed) {
        GiveBack();
    }
    RefreshRaycaster();
}

void BasePopupExtended::SetActive(bool active) {
    if (active) {
        // A reused instance may be older than popups that share its parent, so it is moved behind
        // them in the order at each showing.
        GetNode().SetAsLastSibling();
    } else if (uiBlurEffect) {
        // OnOpening shows the blur before the popup is made active, so an opening that stops
        // halfway also relies on this line.
        uiBlurEffect->HideBlur();
    }
    SetCanvasActive(active);
}

Task<> BasePopupExtended::OnOpening(PopupArgs /*args*/) {
    if (uiBlurEffect) {
        co_await uiBlurEffect->ShowBlur(true);
    }
    // OnCreate and OnClosing leave the alpha at 0. The canvas is still off here, so nothing
    // appears before SetActive(true).
    GetCanvasGroup().SetAlpha(1);
    co_await Yield(Phase::LastPostLateUpdate);
}

Task<> BasePopupExtended::OnOpened(PopupArgs /*args*/) {
    for (const Ref<SafeArea>& padding : safePaddings) {
        padding->Refresh();
    }
    // Not waited for, because the analytics may not be ready yet and the opening would be held up.
    ReportView().Forget();
    return {};
}

Task<> BasePopupExtended::OnClosing() {
    GetCanvasGroup().SetAlpha(0);
    return Yield(Phase::LastPostLateUpdate);
}

Task<> BasePopupExtended::OnUnfocus(Ref<IPopup> /*popup*/) {
    focused = false;
    RefreshRaycaster();
    return {};
}

Task<> BasePopupExtended::OnRefocus(PopupArgs /*args*/, Ref<IPopup> /*popup*/) {
    focused = true;
    RefreshRaycaster();
    return {};
}

Task<> BasePopupExtended::CullSelf(bool enable) {
    // The flag works both ways: such a popup culls nothing in PreCull and is not hidden by others
    // here. `enable` means hide, so the canvas gets the opposite.
    if (!DisableCull()) {
        SetCanvasActive(!enable);
    }
    return {};
}

Task<> BasePopupExtended::PreCull(bool enable) {
    if (DisableCull()) {
        co_return;
    }
    if (enable) {
        co_await Yield(Phase::LastPostLateUpdate);
    }
    // The popup may have begun to close during the wait. Its PreCull(false) may then have run
    // already, and culling now would leave the cameras culled.
    if (!enable || IsOpen()) {
        CameraSystem::StaticCameraStack::CullBelowCameraControllers(UICamera(), enable);
    }
}

void BasePopupExtended::SetCanvasActive(bool active) {
    GetNode().Require<Canvas>().SetEnabled(active);
    RefreshRaycaster();
}

void BasePopupExtended::CloseClick() {
    ClickAndClose();
}

void BasePopupExtended::ClickAndClose() {
    PlaySoundFx(SoundSystem::Sounds::Click);
    ClosePopup();
}

void BasePopupExtended::PlaySoundFx(std::string_view name, float volume) const {
    soundController->PlaySound({name, false, volume});
}

Camera& BasePopupExtended::UICamera() const {
    return *Ref<Camera>(GetNode().Require<Canvas>().WorldCamera());
}

CanvasGroup& BasePopupExtended::GetCanvasGroup() const {
    return GetNode().Require<CanvasGroup>();
}

void BasePopupExtended::PushLayout(TopBar::TopCanvasViewLayout layout, bool immediately) {
    // GiveBack runs as the state becomes Closed, so a layout pushed later would stay in the top
    // bar until another close. The other methods that take something check the same.
    if (State() != PopupState::Closed) {
        layouts.push_back(topCanvas->PushLayout(layout, immediately));
    }
}

void BasePopupExtended::PopLayout(bool immediately) {
    if (!layouts.empty()) {
        topCanvas->PopLayout(layouts.back(), immediately);
        layouts.pop_back();
    }
}

void BasePopupExtended::BlockClicks(bool block) {
    if (State() != PopupState::Closed) {
        // Remembered so that GiveBack lifts the block only if this popup still has it set.
        blocksClicks = block;
        gameManager->BlockAllClick().Set(block);
    }
}

void BasePopupExtended::BlockTopCanvasClick(bool block) {
    if (State() != PopupState::Closed) {
        blocksTopCanvas = block;
        gameManager->BlockTopCanvasClick(block);
    }
}

void BasePopupExtended::HoldTimeScale(float scale) {
    if (State() != PopupState::Closed) {
        timeScaleHold = gameManager->HoldTimeScale(scale);
    }
}

void BasePopupExtended::OnCreate() {
    GetCanvasGroup().SetAlpha(0);
    SetCanvasActive(false);
    if (uiBlurEffect) {
        uiBlurEffect->SetUICamera(UICamera());
        uiBlurEffect->HideBlur();
    }
}

void BasePopupExtended::LogPopupEvent() {
    analyticsManager->LogEvent(AnalyticEvents::ViewPopup, {{AnalyticEvents::Popup, PopupKey()}});
}

Task<> BasePopupExtended::ReportView() {
    // Goes on when the ready flag is no longer false.
    co_await WaitUntilNot(analyticsManager->IsReady(), false);
    LogPopupEvent();
}

void BasePopupExtended::RefreshRaycaster() const {
    if (auto* raycaster = GetNode().Get<GraphicRaycaster>()) {
        // Focus is lost when another popup covers this one, and the canvas goes off when it is
        // culled, so either alone stops the taps.
        raycaster->SetEnabled(IsOpen() && focused && GetNode().Require<Canvas>().IsEnabled());
    }
}

void BasePopupExtended::GiveBack() {
    while (!layouts.empty()) {
        PopLayout();
    }
    // The flag is cleared as it is read, so a second GiveBack does not lift a block that something
    // else has set since.
    if (std::exchange(blocksClicks, false)) {
        gameManager->BlockAllClick().Set(false);
    }
    if (std::exchange(blocksTopCanvas, false)) {
        gameManager->BlockTopCanvasClick(false);
    }
    ReleaseTimeScale();
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
