#include "engagement/debug/PopupTester.h"

#include "content/assets/IAssetLoader.h"
#include "engagement/debug/LeakTester.h"
#include "platform/assets/ContentStore.h"
#include "support/GameTest.h"

namespace Com::Pelvanto::Nyra::Debug {
namespace {

using PopupTesterTest = Testing::GameTest;

TEST_F(PopupTesterTest, EveryButtonOfTheTestScreenOpensItsPopup) {
    auto& popups = Get<Revizidur::PopupSystem::IPopupController>();
    std::set<std::string> opened;
    Lifetime watching;
    popups.OnPopupOpen().Subscribe(watching, [&](const auto& data) { opened.insert(data.activePopup->PopupKey()); });
    Play({.scene = "Intro"});
    game->Await(LeakTester::OpenScene(game->GetEngine()));
    EXPECT_THAT(Texts(), ::testing::Contains("Development backend"));

    for (const std::string& key : PopupTester::Keys()) {
        Tap("Open" + key);
        EXPECT_TRUE(game->RunUntil([&] { return opened.contains(key); }, 5)) << key;
        game->Wait(1);
        game->Await(popups.CloseAllAsync());
        if (key == "TutorialPopup") {
            // Away from a level it has nothing to point at, says so, and ends.
            EXPECT_EQ(game->TakeErrors().size(), 1U);
        }
        EXPECT_THAT(game->TakeErrors(), ::testing::IsEmpty()) << key;
    }
}

// So that a screenshot of every popup can be taken: a popup that nobody can open from here goes unseen.
TEST_F(PopupTesterTest, OpensEveryPopupOfTheCatalogue) {
    auto& assets = Get<Revizidur::AssetSystem::IAssetLoader>();
    std::set<std::string> popups;
    for (const CatalogueEntry& entry : ContentStore::Get().GetCatalogue().Entries()) {
        if (entry.type == AssetType::Template && entry.key.ends_with("Popup") &&
            game->Await(assets.LoadPrefab<Revizidur::PopupSystem::IPopup>(entry.key)) != nullptr) {
            popups.insert(entry.key);
        }
    }
    EXPECT_THAT(popups, ::testing::Contains("WarningPopup"));
    const std::vector<std::string> keys = PopupTester::Keys();
    EXPECT_THAT(keys, ::testing::IsSupersetOf(popups));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Debug
