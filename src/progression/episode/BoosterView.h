#pragma once

#include "core/util/Prelude.h"
#include "economy/currency/CurrencyType.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}
namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::Economy {
class BoosterSystem;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}
namespace Com::Pelvanto::Nyra::UI {
class SwitchButton;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

/// The switch that selects one booster for the next level. An unlimited booster stays on, and shows its time.
class BoosterView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Follows the booster until Dispose. Safe to repeat.
    void Initialize();
    void Dispose();
    Economy::BoosterType BoosterType() const { return boosterType; }

    /// For after the switch has flipped.
    void BoosterClick();

private:
    void OnBoosterUpdated();
    void Select(bool on) const;
    void OnTimeChanged(float seconds) const;

    Economy::BoosterType boosterType = Economy::BoosterType::ObjectImage;
    Ref<UI::SwitchButton> switchButton;
    Ref<Node> countPanel;
    Ref<Label> countText;
    Ref<Label> timeText;
    Ref<Node> timePanel;
    Ref<Node> infinite;
    Ref<Node> check;
    Ref<Node> lockedPanel;

    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Manager::GameManager> gameManager;
    Service<Manager::Progress::ProgressFeatureManager> progressFeatureManager;
    Service<Economy::BoosterSystem> boosterSystem;

    Lifetime subscriptions;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
