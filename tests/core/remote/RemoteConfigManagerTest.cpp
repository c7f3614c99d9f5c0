/*
 * Checks that remote settings come from the server when it answers, from the values kept by an
 * earlier run when the device is offline, and from defaults when a value or a service is unusable.
 * Script sets what a service will answer, and Fetch then starts the game and waits for the
 * manager, so the script has to be in place before Fetch is called. TakeErrors shows how many
 * errors were reported on the way.
 */
#include "core/remote/RemoteConfigManager.h"

#include "support/ServicesTest.h"

using namespace Com::Pelvanto::Nyra::LiveSystem;
using namespace Platform;
using namespace testing;

namespace {

class RemoteConfigManagerTest : public Testing::ServicesTest {
protected:
    // The manager is bound before Start, and the wait ends once IsReady is no longer false. After
    // a Restart the settings have to be fetched anew.
    const RemoteConfig& Fetch() {
        run->container.Bind<RemoteConfigManager>();
        Start();
        Await(WaitUntilNot(Get<RemoteConfigManager>().IsReady(), false));
        return Get<RemoteConfigManager>().RemoteConfig();
    }
};

TEST_F(RemoteConfigManagerTest, ReadsTheServersValuesAndKeepsThemForAnOfflineStart) {
    Script("remoteConfig", ServiceMode::Ok,
           Json{{"nyra_ad_story_episode", "2;0;5"},
                {"nyra_continue_delay", "true"},
                {"nyra_ad_delay", "1.5"},
                {"nyra_privacy_policy", R"({"version":2,"text":{"en":"Hello"}})"}});
    const RemoteConfig& config = Fetch();
    EXPECT_EQ(config.AdStoryEpisode(), "2;0;5");
    EXPECT_TRUE(config.continueDelay);
    EXPECT_EQ(config.privacyPolicy.value().text.at("en"), "Hello");

    Restart();
    SetOnline(false);
    EXPECT_EQ(Fetch().adDelay, 1.5);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(RemoteConfigManagerTest, AnUnreadableValueKeepsItsDefault) {
    Script("remoteConfig", ServiceMode::Ok,
           Json{{"nyra_ad_story_episode", "2;x;5"},
                {"nyra_ad_every_level", "often"},
                {"nyra_privacy_policy", R"({"version":[]})"},
                {"nyra_offer_delay", "4"}});
    const RemoteConfig& config = Fetch();
    // One bad part discards the whole list: "2;x;5" gives the default, while the valid offer delay
    // in the same answer is still taken.
    EXPECT_EQ(config.AdStoryEpisode(), "0;1;2");
    EXPECT_EQ(config.adEveryLevel, 3);
    EXPECT_FALSE(config.privacyPolicy);
    EXPECT_EQ(config.offerDelay, 4);
    // Three values are unreadable, yet they lead to a single error.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(RemoteConfigManagerTest, BecomesReadyHoweverTheBackendMisbehaves) {
    for (const char* service : {"backend", "remoteConfig"}) {
        for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Hang, ServiceMode::Cancel}) {
            Restart();
            Script(service, mode, Json{{"nyra_ad_every_level", "9"}});
            // The script carries 9 in each mode, so a result of 3 shows that the default was used.
            EXPECT_EQ(Fetch().adEveryLevel, 3);
            EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        }
    }
}

} // namespace
