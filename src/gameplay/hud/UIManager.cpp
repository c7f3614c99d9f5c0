/*
 * Stands between the level's manager and the views. Initialize gives the views what they show and
 * subscribes to the hint status and to the wish to hide the interface; clicks go the other way,
 * through the two actions to the manager or to a popup. Both click handlers use the stored
 * manager, so Initialize has to run before the first click, and both ask for the level's state
 * before they act on it.
 */
#include "gameplay/hud/UIManager.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "gameplay/hud/BoosterHolderView.h"
#include "gameplay/hud/ComboView.h"
#include "gameplay/hud/HintButtonView.h"
#include "gameplay/hud/TimerView.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr double SecondsBeforeHint = 0.05;

} // namespace

NYRA_COMPONENT(UIManager)

void UIManager::Describe(Fields& fields) {
    fields.Required("timerView", timerView);
    fields.Required("comboView", comboView);
    fields.Required("hintButton", hintButton);
    fields.Required("boosterHolderView", boosterHolderView);
    fields.Required("baseInfoView", baseInfoView);
    fields.Action("HintClick", [this] { HintClick().Forget(); });
    fields.Action("PauseClick", [this] { PauseClick(); });
}

void UIManager::Inject(Container& services) {
    services.Fill(popupController, soundController);
}

void UIManager::Initialize(BaseGameManager& manager) {
    baseGameManager = manager;
    baseInfoView->Initialize(manager);
    // Lets the manager ask where an entry of the list lies without knowing the view. The bound
    // function keeps its own copy of the reference.
    manager.SetInfoPositionFunc(std::bind_front(&BaseInfoView::GetInfoPosition, baseInfoView));
    comboView->Initialize(manager.Play());
    boosterHolderView->Initialize(manager);
    timerView->Initialize(manager);
    // Show also lifts the button's lock, so the return to Inactive makes it ready for the next
    // hint.
    manager.IsHintActive().Subscribe(*this,
                                     [this](HintStatus status) { hintButton->Show(status == HintStatus::Inactive); });
    manager.HideUI().Subscribe(*this, [this](bool hide) { HideUI(hide); });
}

void UIManager::HideUI(bool hide) {
    SetActive(!hide);
    baseInfoView->Show(!hide);
}

Task<> UIManager::HintClick() {
    soundController->PlaySound(SoundSystem::Sounds::Click);
    co_await Delay(SecondsBeforeHint);
    // The last object may have been found meanwhile.
    if (baseGameManager->IsHintActive().Value() == HintStatus::Inactive) {
        baseGameManager->HintObject();
    }
}

void UIManager::PauseClick() {
    // IsPlaying alone does not settle it: the end of the level is asked for as well, so that a
    // press after the last find opens no pause.
    if (baseGameManager->IsPlaying() && !baseGameManager->CheckGameEnded()) {
        // On top, so that it gives way to a tutorial or a secret object that is just opening rather than closing it.
        popupController->OpenTop(PopupSystem::PopupConstants::PausePopup,
                                 {{"dashboardOpenStatus", ArrivalFrom(baseGameManager->GetLevelModel())}});
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
