/*
 * Downloads bundles from a local server into a cache folder and checks what the store keeps,
 * reuses and refuses. Content is first put into a sample catalogue, the store fetches it, and a
 * reader unpacks it from the cache. The server can be told to misbehave, and Restart builds a new
 * store over the same folder, so that only what is on disk carries over. The last two tests check
 * the catalogue and bundle formats by themselves.
 */
#include "bake/atlas/AtlasPacker.h"
#include "platform/assets/SpriteSheet.h"
#include "support/ContentTest.h"
#include "support/LoopbackServer.h"
#include "support/SampleContent.h"

namespace {

using namespace Platform;
using namespace Testing;
using Manner = LoopbackServer::Manner;

class BundleStoreTest : public ContentTest {
protected:
    BundleStoreTest() { Restart(); }

    // The store is replaced but the cache folder stays, as when the game is started again.
    void Restart() { bundles.emplace(content.Places(server.Address()), web); }

    std::vector<std::string> CachedFiles() const {
        std::vector<std::string> names;
        // With an error code a missing folder gives an empty listing instead of an exception;
        // before the first download there may be none.
        std::error_code noFolder;
        for (const auto& file : std::filesystem::directory_iterator(content.CacheFolder(), noFolder)) {
            names.push_back(file.path().filename());
        }
        return names;
    }

    SampleContent content;
    CatalogueEntry first = content.AddText("First", std::string(3000, 'a'), {"Remote"});
    CatalogueEntry second = content.AddText("Second", std::string(900'000, 'b'), {"Remote"});
    // The order of these members matters: the entries are made by adding to content, the server
    // serves its folder, and the store, built last, is destroyed first.
    LoopbackServer server{content.RemoteFolder()};
    std::optional<BundleStore> bundles;
};

TEST_F(BundleStoreTest, ASlowDownloadShowsItsProgressIsSharedAndLastsOverARestart) {
    server.SetManner(Manner::Stalls);
    std::vector<std::int64_t> reports;
    // The second bundle is asked for twice here and once more by the overlapping download, yet it
    // is fetched and counted once: two requests in all, and a final report equal to the two sizes.
    const Task<> download =
        bundles->Download({second, first, second}, [&](std::int64_t bytes) { reports.push_back(bytes); });
    const Task<> overlapping = bundles->Download({second});
    // The server stalls halfway through the second bundle, which comes first in the list. Half a
    // bundle must not show up in the cache.
    AwaitServer(WaitUntil([&] { return reports.back() == second.size / 2; }));
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());

    server.SetManner(Manner::Well);
    AwaitServer(WhenAll(download, overlapping));
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(reports.back(), first.size + second.size);
    EXPECT_EQ(server.RequestCount(), 2);

    Restart();
    EXPECT_EQ(bundles->DownloadSize(std::array{first, second}), 0);
    EXPECT_EQ(bundles->Reader(first)().blobs.at(0), std::string(3000, 'a'));
}

TEST_F(BundleStoreTest, ABadReplyFailsAndLeavesTheCacheAsItWas) {
    AwaitServer(bundles->Download({first}));
    for (const Manner manner :
         {Manner::Drops, Manner::CutsShort, Manner::Overruns, Manner::WrongBytes, Manner::Refuses}) {
        SCOPED_TRACE(static_cast<int>(manner));
        server.SetManner(manner);
        // The first bundle is already cached, so the bad reply hits the second, which must leave
        // no file behind.
        EXPECT_THROW(AwaitServer(bundles->Download({first, second})), WebError);
        EXPECT_THAT(CachedFiles(), testing::ElementsAre(first.FileName()));
    }
    server.SetManner(Manner::Well);
    AwaitServer(bundles->Download({second}));
    EXPECT_TRUE(bundles->IsPresent(second));
}

TEST_F(BundleStoreTest, LosingTheNetworkEndsADownload) {
    server.SetManner(Manner::Stalls);
    const Task<> download = bundles->Download({second});
    // Lets the download get under way before the network goes.
    RunFrames(3);
    network.SetReachability(Reachability::NotReachable);
    EXPECT_THROW(Await(download), WebError);
}

TEST_F(BundleStoreTest, ADamagedDownloadIsFetchedAgain) {
    AwaitServer(bundles->Download({first}));
    // The length stays right, so only the contents can give the damage away. Reading finds it, and
    // from then on the bundle counts as absent and can be downloaded anew.
    Files::Write(content.CacheFolder() / first.FileName(), std::string(first.size, 'x'));
    EXPECT_THROW(bundles->Reader(first)(), std::runtime_error);
    EXPECT_FALSE(bundles->IsPresent(first));
}

TEST_F(BundleStoreTest, AnUpdateReplacesOnlyRemoteAssetsAndLastsOverARestart) {
    const CatalogueEntry builtIn = content.AddText("Rules", "ours");
    // The store has to be built again to know the asset just added.
    Restart();
    AwaitServer(bundles->Download({first, second}));
    EXPECT_FALSE(AwaitServer(bundles->UpdateCatalogue()));

    content.Ship();
    const CatalogueEntry newer = content.AddText("First", "newer", {"Remote"});
    // Takes the key of a built-in asset, which an update must not replace: the built-in entry is
    // still the one in the catalogue below.
    content.AddText("Rules", "theirs", {"Remote"});
    EXPECT_TRUE(AwaitServer(bundles->UpdateCatalogue()));
    bundles->CleanCache();
    Restart();
    EXPECT_THAT(bundles->GetCatalogue().Entries(), testing::ElementsAre(newer, builtIn, second));
    // The updated catalogue no longer names this version, so cleaning the cache removed it, while
    // the unchanged second bundle stayed.
    EXPECT_FALSE(bundles->IsPresent(first));
    EXPECT_TRUE(bundles->IsPresent(second));
}

TEST_F(BundleStoreTest, ADownloadedPictureIsReadFromItsFileWhenUnpackedEvenOnceTheFileIsGone) {
    Bake::Art::Raster picture(600, 1000);
    // Gives the pixels varied values, so that misplaced ones show up in the comparison. With
    // 600,000 pixels, index / 2400 ends at 249 and still fits a byte.
    for (std::size_t index = 0; index < picture.Pixels().size(); ++index) {
        picture.Pixels()[index] = {static_cast<std::uint8_t>(index % 253), 90, static_cast<std::uint8_t>(index / 2400),
                                   255};
    }
    const Bake::Asset atlas = Bake::PackAtlas({{"Room", picture}}, 90);
    ASSERT_GT(atlas.blobs.size(), 1U);
    const Bundle packed{atlas.header, atlas.blobs};
    const CatalogueEntry entry = content.Add("Rooms", AssetType::Atlas, packed, {"Remote"});
    AwaitServer(bundles->Download({entry}));

    const Bitmap expected = SpriteSheet::Read(packed).sprites.at(0).frame.texture->ToBitmap();
    const TexturePtr texture = SpriteSheet::Read(bundles->Reader(entry)()).sprites.at(0).frame.texture;
    EXPECT_TRUE(std::ranges::equal(texture->ToBitmap().Pixels(), expected.Pixels()));
    // The texture was obtained before the file went and must still give the same pixels.
    std::filesystem::remove(content.CacheFolder() / entry.FileName());
    EXPECT_TRUE(std::ranges::equal(texture->ToBitmap().Pixels(), expected.Pixels()));

    // Cut short where it lies, the file fails as a damaged picture does.
    AwaitServer(bundles->Download({entry}));
    const TexturePtr cut = SpriteSheet::Read(bundles->Reader(entry)()).sprites.at(0).frame.texture;
    // The reader has already succeeded, so the failure below comes from ToBitmap, which is when
    // the pixels are read from the file.
    std::filesystem::resize_file(content.CacheFolder() / entry.FileName(), entry.size / 2);
    EXPECT_THROW(cut->ToBitmap(), std::runtime_error);
}

TEST(Catalogue, RefusesAHashThatCouldBeAPath) {
    // With its 6 + 58 = 64 characters the text is as long as a SHA-256 hash in hexadecimal, so its
    // length does not give it away. Writing the catalogue lets it through, and parsing refuses it.
    const std::string text = Catalogue({{"Key", "File", {}, "../../" + std::string(58, 'a'), 1}}).Text();
    EXPECT_THROW(Catalogue::Parse(text), std::runtime_error);
}

TEST(Bundle, RefusesEveryCutShortForm) {
    const std::string bytes = Bundle{{{"a", 1}}, {"one", "two"}}.Pack();
    // Tries each shorter length from the empty string up to one byte less than the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Bundle::Unpack(bytes.substr(0, size)), std::runtime_error) << size;
    }
}

} // namespace
