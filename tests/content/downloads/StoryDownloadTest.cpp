#include "content/downloads/RemoteAssetDownloader.h"
#include "content/downloads/StoryAssetDownloader.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/popups/IPopupController.h"

#include <thread>

namespace {

using namespace Platform;
using namespace Com::Pelvanto::Nyra::Util::DownloadHelper;
using Revizidur::PopupSystem::IPopupController;
using Testing::LoopbackServer;
using Manner = LoopbackServer::Manner;

/// The whole game, with its bundles served over HTTP.
class StoryDownloadTest : public Testing::GameTest {
protected:
    /// The server answers in real time, and an hour of the game's clock is minutes of that: while the server is
    /// awaited, each frame lasts a millisecond or more. Without that, the quicker the frames on a machine, the faster
    /// the game's clock would run, and the less time the server would have.
    static constexpr double Patience = 3600;

    void SetUp() override {
        // Nothing is fetched in the background until a test wants it.
        Network::Get().SetReachability(Reachability::CarrierData);
        Tap("Agree");
        Until({.scene = "Intro"});
        // The intro's film would end while the server is awaited.
        game->Await(World::Get().LoadScene("Empty", std::make_shared<Node>()));
    }

    void Connect(Reachability reachability) {
        Network::Get().SetReachability(reachability);
        ContentStore::Get().Bundles().SetAddressRewriter(
            [address = server.Address()](const CatalogueEntry& entry, const auto&) {
                return address + "/" + entry.FileName();
            });
    }

    /// Runs frames until the condition holds, at that pace.
    void UntilServed(const Driver::Condition& condition) {
        const auto paced = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition.Holds(*game);
        };
        if (!game->RunUntil(paced, Patience)) {
            condition.Await(*game, 0);
        }
    }

    void PressPlay(int story) {
        Get<StoryAssetDownloader>().Download(story, 0, [this, story] { started.push_back(story); });
    }

    void AwaitStart() {
        UntilServed({.custom = [this] { return !started.empty(); }});
        game->Wait(1);
        EXPECT_FALSE(Get<IPopupController>().HasPopup());
    }

    bool IsMissing(const std::string& story) {
        return game->Await(Get<IAssetDownloader>().IsDownloadRequired(Labels{story, "Episode_0"})).isRequired;
    }

    LoopbackServer server{Files::ProgramFolder().parent_path() / "remote"};
    std::vector<int> started;
};

TEST_F(StoryDownloadTest, AsksOnMobileDataShowsProgressAndKeepsTheEpisodeOverARestart) {
    Connect(Reachability::CarrierData);
    for (const char* refusal : {"No", "Panel/Close"}) {
        PressPlay(2);
        Tap(refusal);
        game->Wait(1);
        EXPECT_FALSE(Get<IPopupController>().HasPopup());
    }
    EXPECT_EQ(server.RequestCount(), 0);

    server.SetManner(Manner::Stalls);
    PressPlay(2);
    Tap("Yes");
    Until({.popup = "DownloadPopup"});
    const Image& bar = World::Get().Find("Progress/Bar/Window/Fill")->Require<Image>();
    UntilServed({.custom = [&] { return bar.FillAmount() > 0; }});
    EXPECT_LT(bar.FillAmount(), 1);
    server.SetManner(Manner::Well);
    AwaitStart();
    EXPECT_THAT(started, testing::ElementsAre(2));

    Restart();
    Connect(Reachability::NotReachable);
    EXPECT_FALSE(IsMissing("Story_2"));
}

TEST_F(StoryDownloadTest, TellsOfNoConnectionAndOfAFailureAndCanBeTriedAgain) {
    Connect(Reachability::NotReachable);
    PressPlay(2);
    Until({.popup = "WarningPopup"});
    Tap("First");

    Connect(Reachability::LocalArea);
    for (const Manner manner : {Manner::Drops, Manner::WrongBytes}) {
        server.SetManner(manner);
        PressPlay(2);
        UntilServed({.button = "Error/Ok"});
        Tap("Error/Ok");
        game->Wait(1);
    }
    EXPECT_THAT(started, testing::IsEmpty());

    server.SetManner(Manner::Well);
    PressPlay(2);
    AwaitStart();
}

TEST_F(StoryDownloadTest, PressingPlayTwiceOnAQuickDownloadStartsTheLevelOnceAndLeavesNothingOpen) {
    Network::Get().SetReachability(Reachability::LocalArea);
    PressPlay(2);
    game->RunFrames(2);
    PressPlay(2);
    AwaitStart();
    EXPECT_THAT(started, testing::ElementsAre(2));
}

TEST_F(StoryDownloadTest, AFollowedRunThatLacksTheStoryDoesNotStartTheLevelEarly) {
    auto& background = Get<RemoteAssetDownloader>();
    Connect(Reachability::LocalArea);
    UntilServed({.custom = [&] { return background.Status().Value() == AssetDownloaderStatus::Completed; }});
    server.SetManner(Manner::Stalls);
    background.AddLabel("Story_1000");
    ASSERT_TRUE(game->RunUntil([&] { return background.IsDownloading("Story_1000"); }));
    background.AddLabel("Story_2");

    PressPlay(2);
    Until({.popup = "DownloadPopup"});
    server.SetManner(Manner::Well);
    UntilServed({.custom = [this] { return !started.empty(); }});
    EXPECT_FALSE(IsMissing("Story_2"));
    AwaitStart();
}

} // namespace
