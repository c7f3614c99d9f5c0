/*
 * Checks rewarded videos and interstitials through the ad controller, with the ad service scripted
 * to succeed, cancel or fail. StartAds subscribes to the reward and completion events before it
 * initialises the controller, and both kinds are written to one list, so a test can check their
 * order.
 */
#include "market/ads/IAdController.h"
#include "support/ServicesTest.h"

using namespace Platform;
using namespace Revizidur::AdSystem;
using namespace testing;

namespace {

class IronsourceWrapperTest : public Testing::ServicesTest {
protected:
    void StartAds() {
        Start();
        // Starting the services alone must not start the ads; that waits for Initialize.
        EXPECT_THAT(Calls("ads", "Start"), IsEmpty());
        Ads().OnRewarded().Subscribe(*this, [this](const auto& reward) { events.push_back(reward.placementName); });
        Ads().OnRewardedCompleted().Subscribe(*this, [this] { events.emplace_back("completed"); });
        Ads().Initialize();
        RunFor(3);
    }

    IAdController& Ads() { return Get<IAdController>(); }

    std::vector<std::string> events;
};

TEST_F(IronsourceWrapperTest, EveryVideoCompletesAndOnlyAWatchedOneRewards) {
    StartAds();
    // The game's time stands still here, and the videos must run to their end all the same.
    loop.SetTimeScale(0);
    for (const ServiceMode mode : {ServiceMode::Ok, ServiceMode::Cancel, ServiceMode::Fail}) {
        Script("ads", mode);
        ASSERT_TRUE(Ads().ShowRewardBasedVideo("next"));
        // A second video is refused while the first is still open.
        EXPECT_FALSE(Ads().ShowRewardBasedVideo("next"));
        RunFor(4);
    }
    EXPECT_THAT(events, ElementsAre("next", "completed", "completed", "completed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("RewardedVideoAdShowFailedEvent event received")));
    // The watched and the cancelled video were both on screen and count as impressions; the failed
    // one does not.
    EXPECT_THAT(Calls("analytics", "ad_impression"), SizeIs(2));
}

TEST_F(IronsourceWrapperTest, FailedLoadsBackOffAndRecover) {
    SetOnline(false);
    StartAds();
    RunFor(60);
    // Fewer than eight failures in about a minute show that the retries are spaced out.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(Lt(8)), Each(StartsWith("InterstitialAdLoadFailedEvent"))));
    EXPECT_EQ(Ads().RewardedLoadFailReason(), "(520) - No internet connection");
    SetOnline(true);
    // The next retry has to fall within these 31 seconds, without a new call to Initialize.
    RunFor(31);
    EXPECT_TRUE(Ads().HasInterstitial());
    EXPECT_TRUE(Ads().HasRewardedAd().Value());
}

TEST_F(IronsourceWrapperTest, NeverStartsWithoutItsPartnerNetwork) {
    Script("facebook", ServiceMode::Fail);
    StartAds();
    EXPECT_THAT(Calls("ads", "Start"), IsEmpty());
    EXPECT_FALSE(Ads().ShowInterstitial());
}

} // namespace
