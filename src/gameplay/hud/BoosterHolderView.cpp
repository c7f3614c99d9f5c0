/*
 * Switches on a socket for each listed booster that the level has armed, with its image off until
 * ShowImage fills it.
 */
#include "gameplay/hud/BoosterHolderView.h"

#include "gameplay/level/BaseGameManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(BoosterHolderView)

void BoosterHolderView::Icon::Describe(Fields& fields) {
    fields.Required("socket", socket);
    fields.Required("image", image);
}

void BoosterHolderView::Describe(Fields& fields) {
    fields.Required("icons", icons);
}

void BoosterHolderView::Initialize(const BaseGameManager& manager) {
    for (const auto& [type, icon] : icons) {
        // Only types in the map have a socket; GetPosition and ShowImage throw for a type that is
        // not there.
        icon.socket->SetActive(manager.HasBooster(type));
        icon.image->SetActive(false);
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
