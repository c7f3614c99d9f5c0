/*
 * Declares a dashboard button without state of its own, which needs just the popup and sound
 * controllers.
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

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// Opens the bag of building materials.
class InventoryButtonView final : public DashboardButtonView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    // Reached through the action that Describe registers, so it can stay private.
    void Click() const;

    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
