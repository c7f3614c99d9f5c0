#pragma once

#include "content/assets/AssetSystemInstaller.h"
#include "content/assets/IAssetManager.h"
#include "content/language/LanguageController.h"
#include "economy/EconomyInstaller.h"
#include "platform/storage/DataFolder.h"
#include "progression/ILevelSystemController.h"
#include "progression/LevelSystemInstaller.h"
#include "support/ServicesTest.h"

namespace Testing {

/// The economy and the level system over the game's own tables, without screens.
class RulesTest : public ServicesTest {
protected:
    RulesTest() { Install(); }

    /// Saves, lets `secondsAway` pass with the game closed, and leaves a new run unbuilt.
    void Quit(double secondsAway = 0) {
        run->config.Save();
        time.SetUtcNow(time.UtcNow().AddSeconds(secondsAway));
        Kill();
    }

    /// Leaves a new run unbuilt, over whatever has been saved so far.
    void Kill() {
        Restart();
        Install();
    }

    void StartWithContent() {
        Start();
        Await(Get<Revizidur::AssetSystem::IAssetManager>().Initialize());
        Await(Platform::WaitUntil(
            [this] { return Get<Revizidur::LanguageSystem::ILanguageController>().IsLanguageReady().Value(); }));
    }

    Com::Pelvanto::Nyra::LevelSystem::ILevelSystemController& Levels() {
        return Get<Com::Pelvanto::Nyra::LevelSystem::ILevelSystemController>();
    }

    Platform::DataFolder dataFolder{folder.Path()};

private:
    void Install() {
        using namespace Revizidur::LanguageSystem;
        Revizidur::AssetSystem::AssetSystemInstaller::Install(run->container);
        run->container.Bind<LanguageController, ILanguageController>();
        Com::Pelvanto::Nyra::LevelSystem::LevelSystemInstaller::Install(run->container);
        Com::Pelvanto::Nyra::Economy::EconomyInstaller::InstallCurrency(run->container);
    }
};

} // namespace Testing
