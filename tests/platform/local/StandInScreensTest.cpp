#include "platform/local/LocalServices.h"
#include "platform/services/commerce/IAdMediation.h"
#include "platform/services/commerce/IStore.h"
#include "platform/services/social/IFacebook.h"
#include "platform/services/social/IPlayGames.h"
#include "server/LocalServer.h"
#include "support/ContentTest.h"

using namespace Platform;

namespace {

class StandInScreensTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        local.BindInto(services);
        StartContent();
        Com::Pelvanto::Nyra::LocalServer::Install(local);
        Await(local.LoadScreens());
        // Scaled time stands still from here, so a video has to reach its end without it.
        loop.SetTimeScale(0);
    }

    void Choose(const std::string& choice) {
        RunFrames(5);
        const Node* button = world.Find("StandIn" + choice);
        // A failure leaves only this helper, before the null is dereferenced; the calling test
        // goes on.
        ASSERT_NE(button, nullptr) << choice;
        Tap(*button);
        RunFrames(5);
    }

    LocalServices local{folder.Path()};
};

TEST_F(StandInScreensTest, PromptsTakeTheirTurnsAndOneAnswerEach) {
    const std::string pack = "com.pelvanto.nyra.special.1";
    auto& store = services.Get<IStore>();
    auto& facebook = services.Get<IFacebook>();
    int purchases = 0;
    store.OnPurchase().Subscribe(*this, [&] { ++purchases; });
    Await(store.Initialize({{pack}}));

    store.Purchase(pack);
    RunFrames(2);
    // Asked while the purchase is unanswered, so Buy settles the purchase and Cancel the login.
    const Task<> logIn = facebook.LogIn({});
    Choose("Buy");
    Choose("Cancel");
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(logIn.IsDone());
    EXPECT_FALSE(facebook.AccessToken());
    EXPECT_EQ(world.Find("Sheet"), nullptr);
}

TEST_F(StandInScreensTest, AVideoRewardsOnlyWhenItRunsToItsEnd) {
    auto& ads = services.Get<IAdMediation>();
    std::string events;
    ads.Events().rewarded.Subscribe(*this, [&] { events += "reward "; });
    ads.Events().closed.Subscribe(*this, [&] { events += "close "; });
    for (const bool skips : {true, false}) {
        ads.LoadRewarded();
        RunFrames(2);
        ads.ShowRewarded("next");
        // Skipping adds "close " alone; four seconds of watching add "reward " and then "close ".
        skips ? Choose("Skip") : RunFor(4);
    }
    EXPECT_EQ(events, "close reward close ");
}

} // namespace
