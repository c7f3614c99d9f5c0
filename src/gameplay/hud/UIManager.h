#pragma once

#include "gameplay/hud/list/BaseInfoView.h"
#include "platform/async/Task.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class BoosterHolderView;
class ComboView;
class HintButtonView;
class TimerView;

/// The interface of a level: ties the object list, the timer, the combo bar and the buttons to the level's state.
class UIManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Call it once the objects to find are listed.
    void Initialize(BaseGameManager& manager);
    void OnScreenChange(const OnScreenFlags& items) { baseInfoView->OnScreenChange(items); }

private:
    void HideUI(bool hide);
    Task<> HintClick();
    void PauseClick();

    Ref<TimerView> timerView;
    Ref<ComboView> comboView;
    Ref<HintButtonView> hintButton;
    Ref<BoosterHolderView> boosterHolderView;
    Ref<BaseInfoView> baseInfoView;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Ref<BaseGameManager> baseGameManager;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
