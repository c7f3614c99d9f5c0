/*
 * Plays a click sound and opens the inventory popup when the button's action fires. The button has
 * no badge and keeps the default IsUnlocked, so the argument of Show alone decides whether it is
 * visible.
 */
#include "home/buttons/InventoryButtonView.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/scene/Fields.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(InventoryButtonView)

void InventoryButtonView::Describe(Fields& fields) {
    fields.Action("Click", [this] { Click(); });
}

void InventoryButtonView::Inject(Container& services) {
    services.Fill(popupController, soundController);
}

void InventoryButtonView::Click() const {
    soundController->PlaySound(SoundSystem::Sounds::Click);
    popupController->OpenTop(PopupSystem::PopupConstants::InventoryPopup);
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
