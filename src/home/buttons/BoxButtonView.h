/*
 * Declares a dashboard button that is shown or hidden by a feature unlock and badged by the
 * inventory, two states that do not affect each other.
 */
#pragma once

#include "home/buttons/DashboardButtonView.h"
#include "platform/inject/Service.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Economy {
class InventorySystem;
}

namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// Opens the boxes. Its badge is lit while the player holds one.
class BoxButtonView final : public DashboardButtonView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    // Read by Show in the base class, so a new unlock takes effect at the next call of Show.
    bool IsUnlocked() const override;
    void OnStart() override;
    // Works the badge out afresh from the inventory and keeps no state here, so it can be called
    // at any time after injection.
    void CheckBadge() const;
    void Click() const;

    Ref<Node> notificationIcon;
    Service<Economy::InventorySystem> inventorySystem;
    Service<Nyra::Manager::Progress::ProgressFeatureManager> progressFeatureManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
