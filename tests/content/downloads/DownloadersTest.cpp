/*
 * Drives the downloaders against sample bundles while the network's reachability changes, and
 * checks the statuses they pass through and the bundles that end up in the store. Labels connect
 * the two sides: an entry is fetched by the downloader whose labels it carries. The background
 * downloader is shared state, since the repair downloader can follow its run and thumbnails wait
 * for its completion. Time moves only when a test runs frames or awaits a task, so a status is
 * read after enough of either.
 */
#include "content/downloads/DownloadExtension.h"
#include "content/downloads/MetaAssetDownloader.h"
#include "content/downloads/RemoteAssetDownloader.h"
#include "content/downloads/RequiredAssetDownloader.h"
#include "content/images/AssetLoaderExtensions.h"
#include "platform/render/Sprite.h"
#include "support/ContentTest.h"
#include "support/SampleContent.h"

namespace {

using namespace Platform;
using namespace Com::Pelvanto::Nyra::Util::DownloadHelper;
using namespace Com::Pelvanto::Nyra::Util::Extensions::AssetLoaderExtensions;
using namespace Testing;
using enum AssetDownloaderStatus;
using testing::ElementsAre;

class DownloadersTest : public ContentTest {
protected:
    // The entries declared as fields are added before this body runs, so OpenContent comes last
    // and sees them together with the atlases.
    DownloadersTest() {
        content.AddAtlas("Episode", {"DefaultThumbnail"});
        content.AddAtlas("ThumbnailsStory_1", {"Story_1_Episode_1"}, {"Remote", "Story_1", "Episode_0"});
        services.Bind<DownloadExtension>();
        services.Bind<RemoteAssetDownloader>();
        services.Bind<MetaAssetDownloader>();
        services.Bind<RequiredAssetDownloader>();
        OpenContent(content.Places());
    }

    /// Every status from now on.
    const std::vector<AssetDownloaderStatus>& Watch(const BaseAssetDownloader& downloader) {
        // Fills the fixture's own vector, so a test can bind the result once, before the download,
        // and read it at the end.
        downloader.Status().Changed().Subscribe(*this,
                                                [this](AssetDownloaderStatus status) { statuses.push_back(status); });
        return statuses;
    }

    RemoteAssetDownloader& Background() { return services.Get<RemoteAssetDownloader>(); }
    MetaAssetDownloader& Meta() { return services.Get<MetaAssetDownloader>(); }
    bool Has(const CatalogueEntry& entry) { return store->Bundles().IsPresent(entry); }

    // Must stay above the entries, whose initialisers call it: fields are constructed in the order
    // of declaration.
    SampleContent content;
    CatalogueEntry rules = content.AddText("Rules", "rules", {"Remote", "Required"});
    CatalogueEntry sequel = content.AddText("Sequel", "sequel", {"Remote", "Story_2", "Episode_0"});
    CatalogueEntry attic = content.AddText("Attic", "attic", {"Remote", "MetaGame"});
    std::vector<AssetDownloaderStatus> statuses;
};

TEST_F(DownloadersTest, RequiredContentFailsOfflineAndIsFetchedOnceOnAnyNetwork) {
    auto& required = services.Get<RequiredAssetDownloader>();
    const auto& seen = Watch(required);
    // Offline gives Started, Downloading, Error; carrier data gives Started, Downloading,
    // Completed; offline again gives just Started, Completed, because nothing is missing any more.
    for (const auto reachability :
         {Reachability::NotReachable, Reachability::CarrierData, Reachability::NotReachable}) {
        network.SetReachability(reachability);
        required.Download();
        RunFor(1);
    }
    EXPECT_THAT(seen, ElementsAre(Started, Downloading, Error, Started, Downloading, Completed, Started, Completed));
    EXPECT_TRUE(Has(rules));
    EXPECT_FALSE(Has(sequel));
}

TEST_F(DownloadersTest, TheBackgroundWaitsForALocalNetworkEvenWhileTheGameIsPaused) {
    const auto& seen = Watch(Background());
    // A retry that waited on scaled time would never come round at 0, and the run would stay at
    // NoConnection.
    loop.SetTimeScale(0);
    // Carrier data counts as no connection for the background, unlike for the required content.
    network.SetReachability(Reachability::CarrierData);
    Background().Download({}, {"Story_2"});
    RunFor(3);
    EXPECT_FALSE(Background().IsDownloading("Story_2"));
    network.SetReachability(Reachability::LocalArea);
    RunFor(1.5);
    EXPECT_THAT(seen, ElementsAre(Started, NoConnection, Downloading, Completed));
    EXPECT_TRUE(Has(sequel));
}

TEST_F(DownloadersTest, ACancelledBackgroundStaysSo) {
    const CancellationSource source;
    network.SetReachability(Reachability::NotReachable);
    Background().Download(source.Token(), {"Story_2"});
    // Cancelled while it waits for a network. The label added afterwards must not revive the run
    // or change its status.
    source.Cancel();
    RunFrames(2);
    Background().AddLabel("MetaGame");
    EXPECT_EQ(Background().Status().Value(), Cancelled);
}

TEST_F(DownloadersTest, ALabelIsFetchedWheneverItIsAdded) {
    // The label is added 0 to 11 frames after the start, so that it meets the run at different
    // stages. Wherever it lands, it must neither be lost nor leave the status short of Completed.
    for (int frames = 0; frames < 12; ++frames) {
        // Otherwise the attic bundle fetched in one pass would satisfy the check in the next.
        std::filesystem::remove_all(content.CacheFolder());
        Background().Download({}, {"Story_2"});
        RunFrames(frames);
        Background().AddLabel("MetaGame");
        RunFor(1);
        EXPECT_TRUE(Has(attic)) << "added after " << frames << " frames";
        EXPECT_EQ(Background().Status().Value(), Completed);
    }
}

TEST_F(DownloadersTest, RepairContentWaitsForConsentOnMobileData) {
    network.SetReachability(Reachability::NotReachable);
    Await(Meta().Download());
    EXPECT_EQ(Meta().Status().Value(), NoConnection);

    network.SetReachability(Reachability::CarrierData);
    // The task ends without the content: the downloader stops at WaitingUserInput and fetches
    // nothing until ConfirmDownload.
    Await(Meta().Download());
    RunFor(1);
    EXPECT_EQ(Meta().Status().Value(), WaitingUserInput);
    // Only the MetaGame entry counts towards the size to be confirmed, not the other missing
    // bundles.
    EXPECT_EQ(Meta().Size(), attic.size);

    Meta().ConfirmDownload();
    RunFor(1);
    EXPECT_EQ(Meta().Status().Value(), Completed);
    EXPECT_TRUE(Has(attic));
}

TEST_F(DownloadersTest, FollowingTheBackgroundCompletesOnlyWithTheContentThere) {
    Background().Download({}, {"Story_2"});
    RunFrames();
    // Added once the background is under way, so the run being followed did not start out with the
    // content that the repair needs.
    Background().AddLabel("MetaGame");
    Await(Meta().Download());
    // The awaited task returns while the content is still on its way; from here the status alone
    // tells when it is there.
    EXPECT_EQ(Meta().Status().Value(), Downloading);
    Await(WaitUntil([this] { return Meta().Status().Value() == Completed; }));
    EXPECT_TRUE(Has(attic));
}

TEST_F(DownloadersTest, ThumbnailsAreTheDefaultUntilTheBackgroundHasCompleted) {
    auto& downloader = services.Get<IAssetDownloader>();
    Await(downloader.Download({}, Labels{"Story_1"}));
    // The story's bundle has been downloaded, but the background has not completed, so there is no
    // thumbnail. The last argument, true, asks for the default in place of null.
    EXPECT_EQ(Await(GetThumbnail(Assets(), downloader, 1, 1)), nullptr);
    EXPECT_EQ(Await(GetThumbnail(Assets(), downloader, 1, 1, true))->Name(), "DefaultThumbnail");

    // With no labels there is nothing to fetch, and the run can complete, which opens the way to
    // the real thumbnails.
    Background().Download({}, {});
    EXPECT_EQ(Await(GetThumbnail(Assets(), downloader, 1, 1))->Name(), "Story_1_Episode_1");
    // No thumbnail atlas was added for story 2, so the default still stands in after completion.
    EXPECT_EQ(Await(GetThumbnail(Assets(), downloader, 2, 0, true))->Name(), "DefaultThumbnail");
}

} // namespace
