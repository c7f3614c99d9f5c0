#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/SceneInstaller.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {
class DashboardTabGroup;
class DashboardUIController;
} // namespace Com::Pelvanto::Nyra::Dashboard::UI

namespace Com::Pelvanto::Nyra::Dashboard {

/// Lets the components of the home scene ask for its button layer and its tab group.
class DashboardInstaller final : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<UI::DashboardUIController> dashboardUIManager;
    Ref<UI::DashboardTabGroup> dashboardTabGroup;
};

} // namespace Com::Pelvanto::Nyra::Dashboard
