#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Container.h"

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Manager {

class GameManager;

/// Takes the game from a cold start to its first scene: waits for the services, loads the progress, holds the player
/// at the privacy policy and at a forced update, and applies consent.
///
/// It has to do with nearly every service, once, so it takes them from the container as it goes.
class BootGate final : public Owner, public IInitializable, public IDisposable {
public:
    BootGate(Container& services, GameManager& gameManager, LevelSystem::ILevelSystemController& levelSystemController)
        : services(services), gameManager(gameManager), levelSystemController(levelSystemController) {}

    void Initialize() override { Run().Forget(); }
    void Dispose() override { cts.Cancel(); }

private:
    Task<> Run();
    /// Has the workers read what the start loads later.
    void ReadAhead();
    Task<> LoadContent();
    Task<bool> TryInitializeAssets();
    Task<bool> TryDownloadRequired();
    void OnMigrate(int oldVersion, int currentVersion);
    bool CheckLoaded() const;
    Task<> PreloadPopups();
    Task<> HoldForPrivacyPolicy();
    Task<> StopForUpdate();
    void SetConsent();
    void PostLoadInitialize();
    bool CheckFirstLevel();

    Container& services;
    GameManager& gameManager;
    LevelSystem::ILevelSystemController& levelSystemController;
    CancellationSource cts;
};

} // namespace Com::Pelvanto::Nyra::Manager
