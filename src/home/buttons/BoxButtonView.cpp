/*
 * Keeps the badge of a box button in step with the inventory, and opens the box popup with a click
 * sound on a tap. Show in the base class asks IsUnlocked whether the button may appear.
 */
#include "home/buttons/BoxButtonView.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "economy/inventory/InventorySystem.h"
#include "platform/scene/Fields.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(BoxButtonView)

void BoxButtonView::Describe(Fields& fields) {
    fields.Required("notificationIcon", notificationIcon);
    fields.Action("Click", [this] { Click(); });
}

void BoxButtonView::Inject(Container& services) {
    services.Fill(inventorySystem, progressFeatureManager, popupController, soundController);
}

bool BoxButtonView::IsUnlocked() const {
    return progressFeatureManager->IsBoxUnlocked();
}

void BoxButtonView::OnStart() {
    // Sets the badge at once, so that it is right before the inventory is first replaced.
    CheckBadge();
    inventorySystem->Inventory().Replaced().Subscribe(*this, [this] { CheckBadge(); });
}

void BoxButtonView::CheckBadge() const {
    // One box of either type is enough: 0 basic and 1 premium light the badge, 0 of both turn it
    // off.
    notificationIcon->SetActive(inventorySystem->HasAmount(Economy::ItemType::BasicBox, 1) ||
                                inventorySystem->HasAmount(Economy::ItemType::PremiumBox, 1));
}

void BoxButtonView::Click() const {
    soundController->PlaySound(SoundSystem::Sounds::Click);
    popupController->Open(PopupSystem::PopupConstants::BoxPopup);
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
