/*
 * Switches a required badge node on and off, and keeps the node private so that subclasses go
 * through SetHasNotification.
 */
#include "home/buttons/BaseNotificationButton.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

void BaseNotificationButton::Describe(Fields& fields) {
    fields.Required("notification", notification);
}

void BaseNotificationButton::SetHasNotification(bool value) {
    notification->SetActive(value);
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
