/*
 * Hides a building's arrow when a dialog popup opens and shows it again when one closes. Other
 * popups leave it alone.
 */
#include "home/map/MapBuildingView.h"

#include "platform/scene/Fields.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Map {

using Revizidur::PopupSystem::IPopup;
using Revizidur::PopupSystem::PopupData;

namespace {

// The popup reference may be empty, so it is tested before its key is read.
bool IsDialog(const Ref<IPopup>& popup) {
    return popup && popup->PopupKey() == PopupSystem::PopupConstants::DialogPopup;
}

} // namespace

NYRA_COMPONENT(MapBuildingView)

void MapBuildingView::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("arrow", arrow);
}

void MapBuildingView::Inject(Container& services) {
    services.Fill(popupController);
}

void MapBuildingView::OnEnable() {
    // Both subscriptions belong to whileEnabled, which OnDisable resets; otherwise enabling again
    // would add a second pair.
    popupController->OnPopupOpen().Subscribe(whileEnabled, [this](const PopupData& change) {
        if (IsDialog(change.activePopup)) {
            ShowArrow(false);
        }
    });
    popupController->OnPopupClose().Subscribe(whileEnabled, [this](const PopupData& change) {
        if (IsDialog(change.previousPopup)) {
            ShowArrow(true);
        }
    });
}

} // namespace Com::Pelvanto::Nyra::Map
