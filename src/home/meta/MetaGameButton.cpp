/*
 * Derives the button's badge from the manager's next repair: each published id goes through
 * CheckAvailableFix, and the answer switches the badge.
 */
#include "home/meta/MetaGameButton.h"

#include "home/meta/MetaGameManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::MetaGame {

NYRA_COMPONENT(MetaGameButton)

void MetaGameButton::Describe(Fields& fields) {
    BaseNotificationButton::Describe(fields);
    fields.Required("metaGameManager", metaGameManager);
}

void MetaGameButton::Initialize() {
    // The manager publishes the id even when it is unchanged, so a new balance alone also
    // refreshes the badge.
    metaGameManager->FirstItem().Subscribe(
        *this, [this](int id) { SetHasNotification(metaGameManager->CheckAvailableFix(id)); });
}

} // namespace Com::Pelvanto::Nyra::MetaGame
