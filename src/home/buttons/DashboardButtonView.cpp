/*
 * Makes the base button usable as a component without a subclass.
 */
#include "home/buttons/DashboardButtonView.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

NYRA_COMPONENT(DashboardButtonView)

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
