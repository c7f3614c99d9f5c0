#include "core/flow/GameManager.h"
#include "core/privacy/PrivacyPolicyManager.h"
#include "support/GameTest.h"
#include "ui/popups/BasePopupExtended.h"
#include "ui/popups/warning/WarningProperties.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra {
namespace {

using namespace PopupSystem;
using Revizidur::PopupSystem::IPopupController;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

class StartTest : public Testing::GameTest {
protected:
    /// The services that were given consent or told to start advertising since the last call.
    std::set<std::string> Consenting() {
        std::set<std::string> services;
        for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
            // The prefix also matches SetConsentRequired, which is therefore excluded by name. A
            // consent call counts only if its arguments contain true, so passing on a refusal is
            // not a grant. For ads, any call at all counts.
            const bool grants = call.call.starts_with("SetConsent") && call.call != "SetConsentRequired" &&
                                call.args.dump().contains("true");
            if (grants || call.service == "ads") {
                services.insert(call.service);
            }
        }
        return services;
    }
};

TEST_F(StartTest, NothingIsConsentedToBeforeThePolicyIsAcceptedAndItIsAskedOnce) {
    Until({.popup = "PrivacyPolicyShortPopup"});
    // Leaves the services time to start on their own while the policy is still unanswered.
    game->Wait(5);
    EXPECT_THAT(Consenting(), IsEmpty());
    Tap("Details");
    Until({.popup = "PrivacyPolicyPopup"});
    Tap("Agree");
    Until({.scene = "Intro"});
    EXPECT_THAT(Consenting(), IsSupersetOf({"ads", "backend", "push"}));

    Restart();
    // The second start must reach the intro without anyone accepting the policy again.
    Until({.scene = "Intro"});

    Restart();
    // A policy with version 2 makes the game ask again although the earlier one was accepted, and
    // it brings its own text.
    game->Script("remoteConfig", ServiceMode::Ok,
                 Json{{"nyra_privacy_policy", R"({"version":2,"text":{"en":"New terms"}})"}});
    Tap("Details");
    Until({.popup = "PrivacyPolicyPopup"});
    EXPECT_THAT(Texts(), Contains("New terms"));
}

TEST_F(StartTest, ReachesTheIntroWithoutANetwork) {
    game->GetEngine().network.SetReachability(Reachability::NotReachable);
    Play({.scene = "Intro"});
    // Errors are expected without a network, so they are taken without being checked.
    game->TakeErrors();
}

TEST_F(StartTest, ReachesTheIntroWhenTheBackendFailsOrHangs) {
    for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Hang}) {
        for (const char* service : {"backend", "remoteConfig", "accounts", "facebook", "downloads"}) {
            game->Script(service, mode);
        }
        Play({.scene = "Intro"});
        game->TakeErrors();
        // Gives the next mode a fresh start; its scripts are set at the top of the loop before the
        // game is played on.
        Restart();
    }
}

TEST_F(StartTest, ALaterStoryWaitsForItsContentAndThenGoesStraightHome) {
    Play({.scene = "Intro"});
    Driver::Progress::SkipTo(*game, 1, 0);
    Restart();
    // Without its cache the later story has to download its content again, and the network is cut
    // before it can. The game then has to wait with an error and no scene loaded.
    std::filesystem::remove_all(folder.Path() / "ContentCache");
    game->GetEngine().network.SetReachability(Reachability::NotReachable);
    game->Wait(10);
    EXPECT_EQ(Get<Manager::GameManager>().LoadingError().Value(), "connectionError");
    EXPECT_EQ(World::Get().SceneName(), "");

    game->GetEngine().network.SetReachability(Reachability::CarrierData);
    // The generous limit leaves room for the download, now over carrier data.
    Until({.scene = "Dashboard"}, 600);
    EXPECT_EQ(Get<Manager::GameManager>().LoadingError().Value(), "");
    EXPECT_THAT(game->TakeErrors(), ::testing::Each(::testing::HasSubstr("no connection")));
}

TEST_F(StartTest, ALevelThatCannotBeLoadedLeadsHome) {
    Play({.scene = "Intro"});
    LevelSystem::LevelModel level;
    // A number cast into the enum gives a level of a type that cannot be loaded. One error is
    // expected, and the player ends up at home.
    level.gameType = static_cast<LevelSystem::GameType>(9);
    Get<Manager::GameManager>().Play(level).Forget();
    Until({.scene = "Dashboard"});
    EXPECT_THAT(game->TakeErrors(), ::testing::SizeIs(1));
}

TEST_F(StartTest, AVersionThatIsTooOldGoesNoFurther) {
    game->Script("remoteConfig", ServiceMode::Ok, Json{{"nyra_min_game_version", "99.0"}});
    Until({.popup = "PrivacyPolicyShortPopup"});
    // Another popup is still opening when the version is checked.
    Lifetime listening;
    Get<PrivacyPolicySystem::PrivacyPolicyManager>().OnAccepted().Subscribe(listening, [this] {
        OpenWarning(Get<IPopupController>(), WarningProperties::Information("noAdTitle", "noAdDescription")).Forget();
    });
    Tap("Agree");
    Tap("Update");
    game->Wait(5);
    // Tapping Update does not get past the popup: it is still on top after 5 seconds and no scene
    // has been loaded.
    EXPECT_EQ(Driver::Sight::TopPopup(*game), "ForceUpdatePopup");
    EXPECT_EQ(World::Get().SceneName(), "");
}

TEST_F(StartTest, APopupTakesOneTapAndGivesBackWhatItHeld) {
    Play({.scene = "Intro"});
    auto& popups = Get<IPopupController>();
    auto& topCanvas = Get<TopBar::TopCanvas>();
    // Gives the layouts a known base, to which the PopLayout at the end has to return.
    topCanvas.ResetToDefault();
    int answers = 0;
    const auto warning = WarningProperties::Information("noAdTitle", "noAdDescription", "", [&] { ++answers; });
    const auto below = game->Await(OpenWarning(popups, warning))->activePopup.As<BasePopupExtended>();
    // Opens the same warning a second time, so its button lies at the same point as that of the
    // one below.
    game->Await(OpenWarning(popups, warning));
    const Vec2 ok = Driver::Sight::FindButton("First").value().point;
    game->Tap(ok);
    // If this tap fell through to the warning below, it would count a second answer and close that
    // one too. The point is taken beforehand, so both taps hit the same place.
    game->Tap(ok);
    game->Wait(1);
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(below->IsOpen());

    // The popup takes a click block and a hold on the time scale, and closing it has to release
    // both. The Gold layout is pushed by the test itself, not by the popup, so it must stay until
    // it is popped here.
    below->BlockClicks();
    below->HoldTimeScale();
    topCanvas.PushLayout(TopBar::TopCanvasViewLayout::Gold);
    game->Await(popups.CloseAllAsync());
    EXPECT_FALSE(Driver::Sight::IsBlocked(*game));
    EXPECT_EQ(FrameLoop::Get().TimeScale(), 1);
    EXPECT_EQ(topCanvas.CurrentLayout(), TopBar::TopCanvasViewLayout::Gold);
    topCanvas.PopLayout();
    EXPECT_EQ(topCanvas.CurrentLayout(), TopBar::TopCanvasViewLayout::All);
}

} // namespace
} // namespace Com::Pelvanto::Nyra
