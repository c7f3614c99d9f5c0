/*
 * Drives the repair game from the selected room to its completion. LoadGame fetches the room's
 * model and shows the room or a placeholder; PlayLevelIntro plays an unread opening dialog, and
 * BeginRepairs then lets taps through. A repair reported by the fix menu runs PostObjectSequence,
 * which ends in the next object's menu or, for a finished room, in CompleteLevelSequence and the
 * choice of another room. These coroutines share `level`, a copy that must be fetched again after
 * each change, and `canClick`, which holds taps back while they run.
 */
#include "home/meta/MetaGameManager.h"

#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/Raise.h"
#include "home/arrival/DashboardManager.h"
#include "home/meta/FirstRepair.h"
#include "home/meta/MetaDialogPlayer.h"
#include "home/meta/MetaDownloadUIController.h"
#include "home/meta/MetaGameClickController.h"
#include "home/meta/MetaGameUIController.h"
#include "home/meta/level/MetaChangeAnimation.h"
#include "home/meta/level/MetaLevelLoader.h"
#include "home/meta/repair/FixMenu.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using namespace MetaGameLevelModelExtensions;
using LevelSystem::DialogType;
using Util::DownloadHelper::AssetDownloaderStatus;

namespace {

/// How long the full download bar is left standing.
constexpr double DownloadedPause = 0.1;

} // namespace

NYRA_COMPONENT(MetaGameManager)

void MetaGameManager::Describe(Fields& fields) {
    fields.Required("gameCamera", gameCamera);
    fields.Required("levelLoader", levelLoader);
    fields.Required("dialogPlayer", dialogPlayer);
    fields.Required("metaChangeAnimation", metaChangeAnimation);
    fields.Required("metaGameClickController", metaGameClickController);
    fields.Required("metaGameUIController", metaGameUIController);
    fields.Required("metaDownloadUIController", metaDownloadUIController);
    fields.Required("dashboardManager", dashboardManager);
}

void MetaGameManager::Inject(Container& services) {
    services.Fill(systems, gameManager, levelSystemController, popupController, metaAssetDownloader);
}

bool MetaGameManager::CheckAvailableFix(int objectId) const {
    const auto* object = FindUnrepaired(level, objectId);
    return object != nullptr && CanPay(*object, *systems);
}

void MetaGameManager::OnObjectClick(const MetaGameTargetObjectView* view) const {
    if (canClick) {
        OpenObjectMenu(view != nullptr ? view->ObjectId() : NoObject);
    }
}

void MetaGameManager::OnCreate() {
    // Handed over as a scene task, so the dashboard decides when it runs.
    dashboardManager->AddSceneTask([this] { return Initialize(); });
}

/// The room moves with the tab and with the shape of the window.
void MetaGameManager::OnLateUpdate() {
    FixMenu& menu = metaGameUIController->Menu();
    // Without a point, as when no room is loaded, the menu stays where it is.
    if (const auto point = MenuPoint(menu.ObjectId()); point && metaGameUIController->IsActive()) {
        menu.SetPosition(*point);
    }
}

Task<> MetaGameManager::Initialize() {
    metaDownloadUIController->Initialize();
    metaGameClickController->Initialize([this](const auto* view) { OnObjectClick(view); });
    metaGameUIController->InitializeMeta([this](int id) { PostObjectSequence(id).Forget(); }, [this] { OnOpened(); });
    // A changed balance can alter both the next object and whether it can be paid for.
    systems->OnChanged(*this, [this] { CheckFirstItem(); });
    gameManager->ActiveMataLevel().Changed().Subscribe(*this, [this] { OnLevelChanged().Forget(); });
    gameManager->ActiveMetaBuilding().Changed().Subscribe(*this, [this] { autoCloseLoading = true; });

    level = levelSystemController->GetMetaLevel(gameManager->ActiveMetaBuilding().Value(),
                                                gameManager->ActiveMataLevel().Value());
    // Settled before LoadGame, which may end in BeginRepairs, where this flag decides whether the
    // menu opens by itself.
    hasTutorial = AwaitsFirstRepair(level) && Util::TutorialUtility::ShowTutorials();
    try {
        co_await metaAssetDownloader->Download();
    } catch (...) {
        // A failed download must not stop the scene: the error is logged, and LoadGame still shows
        // the built-in room or the placeholder.
        PelvantoLogger::LogException(std::current_exception());
    }
    metaAssetDownloader->Status().Subscribe(*this, [this](AssetDownloaderStatus status) {
        if (status == AssetDownloaderStatus::Completed) {
            OnDownloaded().Forget();
        }
    });
    co_await LoadGame();
}

Task<> MetaGameManager::LoadGame() {
    // Taps stay blocked until BeginRepairs, so none can act on the old room while the new one
    // loads.
    canClick = false;
    metaGameUIController->Menu().Hide();
    level = levelSystemController->GetMetaLevel(gameManager->ActiveMetaBuilding().Value(),
                                                gameManager->ActiveMataLevel().Value());
    // The first room is built in and never waits for the download.
    awaitsDownload = !isDownloaded && !IsFirstLevel(level);
    if (awaitsDownload) {
        level = Level::CreateComingSoon();
    }
    // The placeholder also stands in for a room still to be downloaded; that case has its own
    // panel, so the "coming soon" one is kept for rooms that do not exist yet.
    metaGameUIController->ShowComingSoon(level.IsComingSoon() && !awaitsDownload);
    co_await levelLoader->Load(level);
    metaDownloadUIController->Show(awaitsDownload);
    CheckFirstItem();
    // With the dialog unread, taps stay blocked until PlayLevelIntro has played it.
    if (level.isDialogRead) {
        BeginRepairs();
    }
}

Task<> MetaGameManager::OnLevelChanged() {
    isChanged = false;
    gameManager->ShowLoading().Set(true);
    try {
        co_await LoadGame();
        // Not awaited, since the loading panel would otherwise stay up until the player had
        // finished the dialog.
        PlayLevelIntro().Forget();
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
    }
    isChanged = true;
    // Read and cleared in one go, so that the request covers this change of room only. It is
    // reached after a failed load too, so the panel does not stay up.
    if (std::exchange(autoCloseLoading, false)) {
        gameManager->ShowLoading().Set(false);
    }
}

Task<> MetaGameManager::OnDownloaded() {
    // Noted before the check below, so that a later change of room loads the real one even if
    // nothing was waiting now.
    isDownloaded = true;
    if (!awaitsDownload) {
        co_return;
    }
    co_await Delay(DownloadedPause);
    co_await LoadGame();
    // The opening dialog is a popup as well, so it waits until the others are closed.
    co_await WaitWhile([this] { return popupController->HasPopup(); });
    co_await PlayLevelIntro();
}

void MetaGameManager::OnOpened() {
    // While the tab was away CheckFirstItem left the continue button alone, so it is run again
    // now.
    CheckFirstItem();
    PlayLevelIntro().Forget();
}

/// Does nothing unless the tab is on the screen, which it is not during a dialog either.
Task<> MetaGameManager::PlayLevelIntro() {
    if (level.isDialogRead || !metaGameUIController->IsActive()) {
        co_return;
    }
    canClick = false;
    co_await dialogPlayer->Play(level, DialogType::PreMetaGameLevel);
    levelSystemController->MetaGameLevelDialogRead(level.buildingId, level.levelId);
    // The copy held here still says the dialog is unread; without a new one it would play again on
    // the next visit.
    level = levelSystemController->GetMetaLevel(level.buildingId, level.levelId);
    CheckFirstItem();
    BeginRepairs();
}

Task<> MetaGameManager::PostObjectSequence(int objectId) {
    canClick = false;
    // Fetches the model anew, since the next object and `isCompleted` below depend on the repair
    // just made.
    level = levelSystemController->GetMetaLevel(level.buildingId, level.levelId);
    metaGameUIController->ContinueButtonShow(false);
    if (MetaGameTargetObjectView* view = levelLoader->Holder()->GetObject(objectId)) {
        // Held for the animation only: the block ends with this scope, before the dialog, which
        // needs the player's taps.
        const Finally blocked = Util::Raise(gameManager->BlockAllClick());
        co_await metaChangeAnimation->AnimateObject(*view);
    }
    metaGameUIController->ContinueButtonShow(true);
    co_await dialogPlayer->Play(level, DialogType::PostMetaGameObject, objectId);
    CheckFirstItem();
    // In a finished room `canClick` stays false, and BeginRepairs sets it again once the next room
    // is ready.
    if (level.isCompleted) {
        co_await CompleteLevelSequence();
    } else {
        canClick = true;
        OpenObjectMenu(firstItem.Value());
    }
}

Task<> MetaGameManager::CompleteLevelSequence() {
    {
        const Finally blocked = Util::Raise(gameManager->BlockAllClick());
        co_await metaChangeAnimation->AnimateAll(*levelLoader->Holder());
    }
    co_await dialogPlayer->Play(level, DialogType::PostMetaGameLevel);
    // Must be set before the selection, because the change of level starts OnLevelChanged, which
    // uses the flag up.
    autoCloseLoading = true;
    gameManager->SelectMetaLevel(levelSystemController->GetLastMetaGameLevelId(level.buildingId));
}

void MetaGameManager::CheckFirstItem() {
    // Published even with the tab closed, because the mansion button's badge depends on it. Only
    // the continue button below needs the tab to be open.
    firstItem.SetAndNotify(GetFirstObject(level, *systems));
    if (!metaGameUIController->IsActive()) {
        return;
    }
    // The continue button rests while the next repair can be paid for, and pulses otherwise.
    if (CheckAvailableFix(firstItem.Value())) {
        metaGameUIController->ResetContinueButton();
    } else {
        metaGameUIController->AnimateContinueButton();
    }
}

void MetaGameManager::BeginRepairs() {
    canClick = true;
    if (!hasTutorial) {
        OpenObjectMenu(firstItem.Value());
    }
}

void MetaGameManager::OpenObjectMenu(int objectId) const {
    const auto* object = FindUnrepaired(level, objectId);
    // It takes both a view in the loaded room and an unrepaired object in the model. Anything
    // else, such as a tap beside all objects, hides the menu.
    if (const auto point = MenuPoint(objectId); point && object != nullptr) {
        metaGameUIController->Menu().Show(*point, *object);
    } else {
        metaGameUIController->Menu().Hide();
    }
}

std::optional<Vec2> MetaGameManager::MenuPoint(int objectId) const {
    // There is no holder until a room has been loaded, and OnLateUpdate may ask before that.
    const MetaGameTargetObjectView* view = levelLoader->Holder() ? levelLoader->Holder()->GetObject(objectId) : nullptr;
    if (view == nullptr) {
        return std::nullopt;
    }
    return gameCamera->WorldToScreen(view->MenuTarget().Position());
}

} // namespace Com::Pelvanto::Nyra::MetaGame
