#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/ActionEvent.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Economy {
class CurrencyModifierSystem;
class HintSystem;
} // namespace Com::Pelvanto::Nyra::Economy

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// Pays for a hint and asks for it, or opens the hint shop for a player who has none. A clone works as well.
class HintButtonView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// After a hint has been paid for, the button takes no click until this is called.
    void Show(bool show);
    Vec2 GetScreenPosition() const;

private:
    enum class ButtonState { HaveHint, Market, Unlimited };

    void OnStart() override;

    ButtonState State() const;
    void CheckState();
    void Clicked();
    Task<> OpenHintShop();

    Ref<Label> hintAmount;
    Ref<Node> amountBar;
    Ref<Node> marketIcon;
    Ref<Node> unlimitedIcon;
    ActionEvent onHint;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Economy::HintSystem> hintSystem;
    Service<Economy::CurrencyModifierSystem> currencyModifierSystem;
    Service<Manager::GameManager> gameManager;
    /// Once true, it lasts for the level.
    bool hasUnlimitedHint = false;
    bool isHintPending = false;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
