/*
 * Loads assets by key and by label from a small content set made in the fixture, then checks what
 * stays in memory and for how long. The constructor adds texts, atlases, templates and data and
 * opens them together. Loads finish over later frames, so tests drive them with Await or
 * RunFrames. Lifetimes are watched through weak pointers, since a shared pointer held by the test
 * would itself keep the asset alive.
 */
#include "content/assets/IAssetDownloader.h"
#include "content/assets/IAtlasLoader.h"
#include "content/assets/KeptContent.h"
#include "content/language/LanguageConfig.h"
#include "platform/assets/DataRegistry.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Sprite.h"
#include "support/ContentTest.h"
#include "support/SampleContent.h"

namespace {

using namespace Platform;
using namespace Revizidur::AssetSystem;
using namespace Testing;

struct SamplePicture final : Component {
    SpritePtr sprite;

    void Describe(Fields& fields) override { fields.Required("sprite", sprite); }
};
NYRA_COMPONENT(SamplePicture)

struct SampleBook {
    // The three fields are ready at different times: the page and the poster come with the data,
    // while the cover lies in a remote atlas that must be downloaded first.
    std::shared_ptr<const TextAsset> page;
    SpritePtr cover;
    SpritePtr poster;

    void Describe(Fields& fields) {
        fields.Required("page", page);
        fields.Required("cover", cover);
        fields.Required("poster", poster);
    }
};
NYRA_DATA(SampleBook)

/// What can be read at once: files, and sprites in atlases.
struct SampleNote {
    std::shared_ptr<const TextAsset> page;
    SpritePtr cover;

    void Describe(Fields& fields) {
        fields.Required("page", page);
        fields.Required("cover", cover);
    }
};
NYRA_DATA(SampleNote)

class AssetLoaderTest : public ContentTest {
protected:
    AssetLoaderTest() {
        // Keys are unique per type and not overall: "Room" and "Hall" each name both an atlas and
        // a template. What carries the label "Remote" is not there until it is downloaded.
        content.AddText("Page", "Once upon a time", {"Pages"});
        content.AddText("Sequel", "And then", {"Pages", "Remote", "Story_1"});
        content.AddAtlas("Room", {"Vase"});
        content.AddAtlas("Hall", {"Clock"});
        content.AddAtlas("Covers", {"Red"}, {"Remote", "Story_1"});
        content.AddAtlas("Poster", {"Poster"}, {}, AssetType::Sprite);
        content.Add("Room", AssetType::Template, {Json::parse(R"({"SamplePicture": {"sprite": "Room/Vase"}})")});
        content.Add("Hall", AssetType::Template, {Json::parse(R"({"SamplePicture": {"sprite": "Hall/Clock"}})")});
        content.Add("Book", AssetType::Data, {Json::parse(R"({"type": "SampleBook",
            "value": {"page": "Page", "cover": "Covers/Red", "poster": "Poster"}})")});
        content.Add("Note", AssetType::Data,
                    {Json::parse(R"({"type": "SampleNote", "value": {"page": "Page", "cover": "Room/Vase"}})")});
        // Opened last, when everything has been added.
        OpenContent(content.Places());
    }

    SampleContent content;
};

TEST_F(AssetLoaderTest, OverlappingLoadsShareOneAssetWhichIsKeptUntilUnloaded) {
    std::weak_ptr<TextAsset> page;
    {
        const auto one = Assets().LoadAsset<TextAsset>("Page");
        const auto other = Assets().LoadAsset<TextAsset>("Page");
        // The first load is still pending here, so the second one joins it and both give the same
        // object.
        EXPECT_FALSE(one.IsDone());
        EXPECT_EQ(Await(one), Await(other));
        page = one.Result();
    }
    RunFrames();
    // Both handles are gone by now, yet a new load is done at once because the store keeps the
    // asset.
    EXPECT_TRUE(Assets().LoadAsset<TextAsset>("Page").IsDone());
    // Unloading goes by class as well as key, so asking for a Node leaves the text of the same key
    // alone.
    Assets().UnloadAsset<Node>("Page");
    EXPECT_FALSE(page.expired());
    Assets().UnloadAsset<TextAsset>("Page");
    EXPECT_TRUE(page.expired());
}

TEST_F(AssetLoaderTest, AMissingKeyFailsAndAnotherClassGivesNothing) {
    EXPECT_THROW(Await(Assets().LoadAsset<TextAsset>("Nothing")), std::runtime_error);
    EXPECT_THROW(Await(Assets().LoadSprite("Room", "Nothing")), std::runtime_error);
    EXPECT_THROW(Await(Assets().LoadSprite("Nothing", "Vase")), std::runtime_error);
    // The key exists but holds something else, which gives null and not an exception. Callers must
    // tell this apart from the missing keys above.
    EXPECT_EQ(Await(Assets().LoadPrefab("Page")), nullptr);
    EXPECT_EQ(Await(Assets().LoadAsset<Revizidur::LanguageSystem::LanguageConfig>("Book")), nullptr);
    EXPECT_FALSE(Await(Assets().HasAssetWithKey("Nothing")));
}

TEST_F(AssetLoaderTest, ACancelledLoadKeepsNothing) {
    const CancellationSource source;
    const auto load = Assets().LoadAsset<TextAsset>("Page", source.Token());
    source.Cancel();
    EXPECT_THROW(Await(load), OperationCancelled);
    // Leaves time for a read that had already begun to end, so that a late result would show up in
    // the store.
    RunFrames(5);
    EXPECT_EQ(store->FindLoaded("Page", KindOf<TextAsset>), nullptr);
}

TEST_F(AssetLoaderTest, ALabelLoadsItsAssetsAndDownloadsThoseThatAreMissing) {
    const auto pages = Await(Assets().LoadAssets<TextAsset>("Pages"));
    ASSERT_EQ(pages.size(), 2);
    // The second page is remote, so loading by label fetched it without a separate download.
    EXPECT_EQ(pages[1]->text, "And then");
}

TEST_F(AssetLoaderTest, UnloadingAnAtlasFreesItsPicturesUntilASpriteIsInstantiatedAgain) {
    auto& atlases = services.Get<IAtlasLoader>();
    const auto picture = Await(Assets().LoadPrefab<SamplePicture>("Room"));
    ASSERT_TRUE(atlases.IsAtlasRegistered("Room"));
    const std::weak_ptr<Texture> texture = picture->sprite->GetTexture();
    EXPECT_FALSE(texture.expired());

    atlases.UnloadAtlas("Room");
    RunFrames();
    // The test still holds the template, and with it the sprite, so a sprite can outlive its
    // texture.
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(atlases.IsAtlasRegistered("Room"));

    const SamplePicture& copy = Instantiate(*picture, world.Scene(), {.active = false});
    // Instantiate returns before the atlas is back, even for an inactive copy, so its return has
    // to be waited for.
    Await(WaitUntil([&] { return atlases.IsAtlasRegistered("Room"); }));
    EXPECT_TRUE(copy.sprite->IsLoaded());
    // The sprite object survived the unloading and was filled again, so old references to it stay
    // valid.
    EXPECT_EQ(Await(Assets().LoadSprite("Room", "Vase")), copy.sprite);
}

TEST_F(AssetLoaderTest, KeptContentIsFreedOnlyWhenAnotherKeyTakesItsPlace) {
    auto& atlases = services.Get<IAtlasLoader>();
    KeptContent kept;
    // The loaded template is dropped at the end of this statement. From here on just the store and
    // the kept content can hold it.
    const std::weak_ptr<Texture> room = Await(Assets().LoadPrefab<SamplePicture>("Room"))->sprite->GetTexture();
    kept.Replace("Room", atlases, Assets());
    // The same key again must not count as a replacement, or the content would free itself.
    kept.Replace("Room", atlases, Assets());
    RunFrames();
    EXPECT_FALSE(room.expired());
    EXPECT_NE(store->FindLoaded("Room", KindOf<Node>), nullptr);

    const std::weak_ptr<Texture> hall = Await(Assets().LoadPrefab<SamplePicture>("Hall"))->sprite->GetTexture();
    kept.Replace("Hall", atlases, Assets());
    RunFrames();
    EXPECT_EQ(kept.Key(), "Hall");
    EXPECT_TRUE(room.expired());
    EXPECT_FALSE(atlases.IsAtlasRegistered("Room"));
    EXPECT_EQ(store->FindLoaded("Room", KindOf<Node>), nullptr);
    EXPECT_FALSE(hall.expired());
    EXPECT_TRUE(atlases.IsAtlasRegistered("Hall"));
}

TEST_F(AssetLoaderTest, DataComesWithWhatItRefersToButDownloadsNoAtlas) {
    const auto book = Await(Assets().LoadAsset<SampleBook>("Book"));
    EXPECT_EQ(book->page->text, "Once upon a time");
    EXPECT_EQ(book->poster->Size(), Vec2(4, 2));
    // Twenty frames pass to show that the cover does not download by itself. Loading by label does
    // fetch missing assets, but a reference inside data does not.
    RunFrames(20);
    EXPECT_FALSE(book->cover->IsLoaded());

    Await(services.Get<IAssetDownloader>().Download({}, Labels{"Story_1"}));
    RunFrames(5);
    // The book was not loaded again: the cover it already refers to is filled once its atlas has
    // arrived.
    EXPECT_TRUE(book->cover->IsLoaded());
}

TEST_F(AssetLoaderTest, WhatIsReadAheadLoadsAsItWouldAndWhatIsNotThereStillFailsWhenAskedFor) {
    store->ReadAhead<SampleNote>("Note");
    store->ReadAhead<Node>("Room");
    // Reading ahead what is missing or remote raises nothing here. The error comes at the LoadNow
    // calls below.
    store->ReadAhead<SampleNote>("Nothing");
    store->ReadAhead<SampleNote>("Sequel");
    // Read twice, so that loading works with what was read ahead and also once that has been used.
    for (int reading = 0; reading < 2; ++reading) {
        const auto room = Await(Assets().LoadPrefab("Room"));
        EXPECT_EQ(room->Require<SamplePicture>().sprite->Name(), "Vase");
    }
    for (int reading = 0; reading < 2; ++reading) {
        const auto note = store->LoadNow<SampleNote>("Note");
        EXPECT_EQ(note->page->text, "Once upon a time");
        EXPECT_EQ(note->cover->Name(), "Vase");
    }
    EXPECT_THROW(store->LoadNow<SampleNote>("Nothing"), std::runtime_error);
    EXPECT_THROW(store->LoadNow<SampleNote>("Sequel"), std::runtime_error);
}

TEST_F(AssetLoaderTest, AFailedStartStillCountsAsInitialisedAndOfflineIsNoFailure) {
    auto& manager = services.Get<IAssetManager>();
    // Without its remote catalogue the start fails, but it is still marked as initialised, so code
    // waiting for that does not hang.
    std::filesystem::remove(content.RemoteFolder() / Catalogue::FileName);
    EXPECT_THROW(Await(manager.Initialize()), WebError);
    EXPECT_TRUE(manager.IsAssetInitialized().Value());

    // The catalogue is still missing, so being offline is the one thing that turns the failure
    // into success.
    network.SetReachability(Reachability::NotReachable);
    EXPECT_NO_THROW(Await(manager.Initialize()));
    // This content has no languages.
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("LanguageConfig")));
}

} // namespace
