/*
 * Registers two components of the scene in the container, as the very instances wired into its
 * fields, so that others can have them injected.
 */
#include "home/DashboardInstaller.h"

#include "home/tabs/DashboardTabGroup.h"
#include "home/tabs/DashboardUIController.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard {

NYRA_COMPONENT(DashboardInstaller)

void DashboardInstaller::Describe(Fields& fields) {
    fields.Required("dashboardUIManager", dashboardUIManager);
    fields.Required("dashboardTabGroup", dashboardTabGroup);
}

void DashboardInstaller::InstallBindings(Container& container) {
    // Both fields are dereferenced here, so they must be filled before this runs.
    container.BindInstance(*dashboardUIManager);
    container.BindInstance(*dashboardTabGroup);
}

} // namespace Com::Pelvanto::Nyra::Dashboard
