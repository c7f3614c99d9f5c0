/*
 * Runs against the content that StartContent opens, not assets made up for the test. One test
 * follows a picture from loading to the release of its memory, the other follows labels through a
 * change of language. Both rely on frames being run for loading and for changes to take effect.
 */
#include "content/assets/IAtlasLoader.h"
#include "content/language/LanguageText.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/text/Label.h"
#include "support/ContentTest.h"

namespace {

using namespace Platform;
using namespace Revizidur::AssetSystem;
using namespace Revizidur::LanguageSystem;

class ShippedContentTest : public Testing::ContentTest {
protected:
    void SetUp() override { StartContent(); }
};

TEST_F(ShippedContentTest, ADownloadedPictureIsFreedByTheUnloadCalls) {
    const std::string key = "Story_1_Episode_0";
    auto& atlases = services.Get<IAtlasLoader>();
    // Held weakly, since the store keeps the template until UnloadAsset.
    const std::weak_ptr<Node> layout = Await(Assets().LoadPrefab(key));
    Node& picture = Instantiate(*layout.lock(), world.Scene(), {.active = false});
    Await(WaitUntil([&] { return atlases.IsAtlasRegistered(key); }));
    const std::weak_ptr<Texture> page = store->Atlases().Atlas(key)->Sprites().at(0)->GetTexture();
    ASSERT_FALSE(page.expired());

    // The copy, the atlas and the template are released in turn, and after one of them was left
    // out the last two checks could fail.
    picture.Destroy();
    atlases.UnloadAtlas(key);
    Assets().UnloadAsset<Node>(key);
    RunFrames();
    EXPECT_TRUE(layout.expired());
    EXPECT_TRUE(page.expired());
}

TEST_F(ShippedContentTest, LabelsFollowTheLanguageWhileTheyAreEnabled) {
    constexpr std::string_view Layout = R"({"Label": {}, "LanguageText": {"languageTag": "thousandShort"}})";
    Node& shown = Make(Layout);
    Node& hidden = Make(Layout);
    hidden.SetActive(false);
    Language().SetLanguage(SystemLanguage::Spanish);
    RunFrames(10);
    EXPECT_EQ(shown.Require<Label>().Text(), " mil");
    // A disabled label keeps its old text and catches up as soon as it is activated, without
    // waiting for a frame.
    EXPECT_EQ(hidden.Require<Label>().Text(), "K");
    hidden.SetActive(true);
    EXPECT_EQ(hidden.Require<Label>().Text(), " mil");

    Language().AppendLanguage(TextTable{{"sample", "Nivel [0]"}});
    // "[0]" stands for the first value, so "Nivel [0]" with "7" reads "Nivel 7".
    shown.Require<LanguageText>().SetTagAndValues("sample", {"7"});
    EXPECT_EQ(shown.Require<Label>().Text(), "Nivel 7");
}

} // namespace
