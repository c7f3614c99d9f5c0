/*
 * Ties the map's camera, taps and loading to the home scene. OnCreate registers Initialize as a
 * scene task, and OnStart begins to listen for taps, which end in OnBuildingClick.
 */
#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::AssetSystem {
class IAtlasLoader;
}

namespace Com::Pelvanto::Nyra::CameraSystem {
class CameraBounds;
}

namespace Com::Pelvanto::Nyra::Dashboard {
class DashboardManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {
class DashboardTabGroup;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Map {

class MapCameraManager;
class MapClickController;

/// Readies the map with the home scene, and enters the building that is tapped.
class MapManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Takes the id that MapClickController publishes and passes it on without checking it.
    void OnBuildingClick(int id) const;

private:
    void OnCreate() override;
    void OnStart() override;
    // Finishes once the camera has its bounds and the atlas is registered, so its caller can wait
    // for both.
    Task<> Initialize();

    Ref<CameraSystem::CameraBounds> cameraBounds;
    Ref<MapCameraManager> mapCameraManager;
    Ref<MapClickController> mapClickController;
    Ref<Dashboard::DashboardManager> dashboardManager;
    Ref<Dashboard::UI::DashboardTabGroup> dashboardTabGroup;
    Service<Manager::GameManager> gameManager;
    Service<Revizidur::AssetSystem::IAtlasLoader> atlasLoader;
};

} // namespace Com::Pelvanto::Nyra::Map
