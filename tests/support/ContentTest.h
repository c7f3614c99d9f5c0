#pragma once

#include "content/assets/AssetSystemInstaller.h"
#include "content/assets/IAssetLoader.h"
#include "content/assets/IAssetManager.h"
#include "content/language/LanguageController.h"
#include "platform/assets/ContentStore.h"
#include "platform/assets/Network.h"
#include "platform/assets/WebClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <thread>

namespace Testing {

/// A world with content and texts, over an empty data folder. Bind what else the test needs and call StartContent.
class ContentTest : public WorldTest {
protected:
    ContentTest() {
        Revizidur::AssetSystem::AssetSystemInstaller::Install(services);
        services.Bind<Revizidur::LanguageSystem::LanguageController, Revizidur::LanguageSystem::ILanguageController>();
        preferences.SetInt(Revizidur::LanguageSystem::LanguageController::LanguagePrefs,
                           static_cast<int>(Platform::SystemLanguage::English));
    }

    void TearDown() override {
        world.Clear();
        services.Shutdown();
        WorldTest::TearDown();
    }

    /// Builds the services on the game's own baked content, and waits until the texts are ready.
    void StartContent() {
        OpenContent(Platform::ContentPlaces::BesideProgram(dataFolder.Path()));
        Await(services.Get<Revizidur::AssetSystem::IAssetManager>().Initialize());
        Await(Platform::WaitUntil([this] { return Language().IsLanguageReady().Value(); }));
    }

    /// Builds the services on other content, and starts nothing.
    void OpenContent(Platform::ContentPlaces places) {
        store.emplace(std::move(places), web);
        services.Build();
    }

    /// Like Await, for work that takes real time because another thread serves it.
    template <class T>
    T AwaitServer(const Platform::Task<T>& task) {
        while (!task.IsDone()) {
            RunFrames();
            std::this_thread::yield();
        }
        return task.Result();
    }

    Revizidur::AssetSystem::IAssetLoader& Assets() { return services.Get<Revizidur::AssetSystem::IAssetLoader>(); }
    Revizidur::LanguageSystem::ILanguageController& Language() {
        return services.Get<Revizidur::LanguageSystem::ILanguageController>();
    }

    TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    Platform::Preferences preferences;
    Platform::Network network{Platform::Reachability::LocalArea};
    Platform::WebClient web{network};
    std::optional<Platform::ContentStore> store;
};

} // namespace Testing
