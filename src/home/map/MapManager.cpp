/*
 * Hands the map's setup to the dashboard as a scene task and turns building taps into a tab
 * change. The task limits the camera first, then waits for the map's atlas.
 */
#include "home/map/MapManager.h"

#include "content/assets/IAtlasLoader.h"
#include "content/camera/CameraBounds.h"
#include "core/flow/GameManager.h"
#include "home/arrival/DashboardManager.h"
#include "home/map/MapCameraManager.h"
#include "home/map/MapClickController.h"
#include "home/tabs/DashboardTabGroup.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Map {

NYRA_COMPONENT(MapManager)

void MapManager::Describe(Fields& fields) {
    fields.Required("cameraBounds", cameraBounds);
    fields.Required("mapCameraManager", mapCameraManager);
    fields.Required("mapClickController", mapClickController);
    fields.Required("dashboardManager", dashboardManager);
    fields.Required("dashboardTabGroup", dashboardTabGroup);
}

void MapManager::Inject(Container& services) {
    services.Fill(gameManager, atlasLoader);
}

void MapManager::OnBuildingClick(int id) const {
    // The building is selected before the tab changes, so the new tab can already find it.
    gameManager->SelectMetaBuilding(id);
    dashboardTabGroup->SetIndex(Dashboard::UI::MetaGameTab);
}

void MapManager::OnCreate() {
    dashboardManager->AddSceneTask([this] { return Initialize(); });
}

void MapManager::OnStart() {
    mapClickController->OnClick().Subscribe(*this, [this](int id) { OnBuildingClick(id); });
}

Task<> MapManager::Initialize() {
    mapCameraManager->Initialize(cameraBounds->Bounds());
    // There is no timeout: the task stays unfinished until the atlas is registered.
    co_await WaitUntil([this] { return atlasLoader->IsAtlasRegistered("Map"); });
    // Lets the rest of the frame's updates pass before the task counts as done.
    co_await Yield(Phase::LastPostLateUpdate);
}

} // namespace Com::Pelvanto::Nyra::Map
