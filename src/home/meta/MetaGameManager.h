#pragma once

#include "home/meta/repair/MetaGameLevelModelExtensions.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Dashboard {
class DashboardManager;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {
class MetaAssetDownloader;
}

namespace Com::Pelvanto::Nyra::MetaGame {

class MetaChangeAnimation;
class MetaDialogPlayer;
class MetaDownloadUIController;
class MetaGameClickController;
class MetaGameTargetObjectView;
class MetaGameUIController;
class MetaLevelLoader;

/// Runs the repair game: it shows the selected room, opens the fix menu on taps, and plays what follows a repair.
class MetaGameManager final : public Component {
public:
    using Level = LevelSystem::MetaGameLevelModel;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// The room on the screen; the placeholder while there is none.
    const Level& MetaGameLevelModel() const { return level; }
    /// The object to repair next, or NoObject. Published again whenever a balance or the room changes.
    const Observable<int>& FirstItem() const { return firstItem; }
    /// Whether the object waits for its repair, and the player can pay for it.
    bool CheckAvailableFix(int objectId) const;
    /// False while another room is being loaded.
    bool IsChanged() const { return isChanged; }

    /// While the tutorial leads to the first repair, the fix menu does not open by itself.
    bool HasTutorial() const { return hasTutorial; }
    void SetHasTutorial(bool value) { hasTutorial = value; }

    /// False from a repair to the end of all that follows it, and during a room's opening dialog.
    bool CanClick() const { return canClick; }
    /// Opens the object's menu, or with null hides it. Ignored during a dialog or a repair.
    void OnObjectClick(const MetaGameTargetObjectView* view) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    Task<> Initialize();
    Task<> LoadGame();
    Task<> OnLevelChanged();
    Task<> OnDownloaded();
    void OnOpened();
    Task<> PlayLevelIntro();
    Task<> PostObjectSequence(int objectId);
    Task<> CompleteLevelSequence();
    void CheckFirstItem();
    void BeginRepairs();
    void OpenObjectMenu(int objectId) const;
    std::optional<Vec2> MenuPoint(int objectId) const;

    Ref<Camera> gameCamera;
    Ref<MetaLevelLoader> levelLoader;
    Ref<MetaDialogPlayer> dialogPlayer;
    Ref<MetaChangeAnimation> metaChangeAnimation;
    Ref<MetaGameClickController> metaGameClickController;
    Ref<MetaGameUIController> metaGameUIController;
    Ref<MetaDownloadUIController> metaDownloadUIController;
    Ref<Dashboard::DashboardManager> dashboardManager;

    Level level = Level::CreateComingSoon();
    Observable<int> firstItem{MetaGameLevelModelExtensions::NoObject};
    bool hasTutorial = false;
    bool isChanged = false;
    bool canClick = false;
    bool isDownloaded = false;
    /// The selected room needs the download, and the placeholder stands in for it.
    bool awaitsDownload = false;
    /// Nobody else will lower the loading panel after the running change of room.
    bool autoCloseLoading = false;

    Service<MetaGameLevelModelExtensions::SystemWrapper> systems;
    Service<Manager::GameManager> gameManager;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Util::DownloadHelper::MetaAssetDownloader> metaAssetDownloader;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
