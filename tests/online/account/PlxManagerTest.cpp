/*
 * Runs the sign-in of a player from the first start through restarts, lost networks and changes of
 * account, against scripted services. The account, the Facebook session and the backend session
 * each have a state of their own, and the player's record may be written only when the backend
 * session belongs to the current account. The tests change one of them and then look at the calls
 * that reached the services. Account operations give back an error, so a false result there means
 * success.
 */
#include "online/account/PlxManager.h"

#include "online/account/PlxUtils.h"
#include "online/backend/FirebaseUserHelper.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "platform/services/ServiceError.h"
#include "platform/services/backend/IBackendAuth.h"
#include "platform/services/backend/IRealtimeDatabase.h"
#include "support/ScriptedScreens.h"
#include "support/ServicesTest.h"

using namespace Com::Pelvanto::Nyra;
using namespace Platform;
using namespace Revizidur::Plx;
using namespace testing;
using Revizidur::FacebookWrapper::IFacebookWrapper;

namespace {

class PlxManagerTest : public Testing::ServicesTest {
protected:
    void Open() {
        // Bound before Start, so that both take part in the start itself.
        run->container.Bind<LiveSystem::PlxManager>();
        run->container.Bind<Backend::FirebaseUserHelper>();
        Start();
    }

    LiveSystem::PlxManager& Session() { return Get<LiveSystem::PlxManager>(); }
    Auth::IPlxAuthController& Account() { return Get<Auth::IPlxAuthController>(); }
    IFacebookWrapper& Facebook() { return Get<IFacebookWrapper>(); }
};

TEST_F(PlxManagerTest, AFirstStartWritesTheRecordAndALaterOneResumes) {
    Open();
    const std::string id = Account().PlayerId().value();
    const auto writes = Calls("backend", "SetRawJson");
    ASSERT_THAT(writes, SizeIs(1));
    EXPECT_EQ(writes[0]["key"], id);
    EXPECT_EQ(writes[0]["value"].size(), 8U);
    EXPECT_EQ(writes[0]["value"]["playGamesName"], "Player One");
    // A space in a name is stored as a percent sign.
    EXPECT_EQ(Await(Account().GetDisplayName()), "Player%One");
    EXPECT_THAT(Calls("getNyraToken", "Call"), ElementsAre(Json{{"uid", id}}));

    Restart();
    Open();
    EXPECT_EQ(Account().PlayerId(), id);
    EXPECT_TRUE(Session().IsInitialized().Value());
    // The resumed session still serves, so no new token is asked for.
    EXPECT_THAT(Calls("getNyraToken", "Call"), IsEmpty());
}

TEST_F(PlxManagerTest, AnOfflineStartSignsInWhenTheNetworkReturns) {
    SetOnline(false);
    Script("playGames", ServiceMode::Fail);
    Open();
    auto& leaderboards = Get<Leaderboard::IPlxLeaderboardController>();
    // The start counts as finished even offline, so the game need not wait for a network. Scores
    // are refused until the sign-in that follows its return.
    EXPECT_TRUE(Session().IsInitialized().Value());
    EXPECT_FALSE(Await(leaderboards.AddScore("Story_0_0_0_Story", 1)));
    SetOnline(true);
    RunFor(10);
    EXPECT_EQ(Await(Account().GetDisplayName()), "Guest");
    EXPECT_TRUE(Await(leaderboards.AddScore("Story_0_0_0_Story", 1)));
}

TEST_F(PlxManagerTest, AfterAChangeOfAccountTheRecordWaitsForItsOwnSession) {
    Testing::ScriptedScreens screens("LogInReturning");
    run->local.SetScreens(&screens);
    Open();
    const std::string first = Account().PlayerId().value();
    ASSERT_TRUE(Await(Facebook().FacebookLogInAsync()));
    // This Facebook account already belongs to another player, so it cannot be linked. Signing in
    // with it instead switches to that player, hence the different id below.
    EXPECT_TRUE(
        ServiceError::Is(Await(Account().LinkWithFacebookAsync(Facebook())), ServiceErrorCode::AccountAlreadyLinked));
    ASSERT_FALSE(Await(Account().SignInWithFacebookAsync(Facebook())));
    const std::string second = Account().PlayerId().value();
    ASSERT_NE(first, second);
    // Drops the writes made so far, so that the checks below see only those after the change of
    // account.
    Calls("backend", "SetRawJson");

    // With a forged token the backend session for the second player cannot be opened, so its
    // record has to wait. Once proper tokens are back, a later attempt succeeds without another
    // call from the test.
    Script("getNyraToken", ServiceMode::Ok, Json{{"token", "forged"}, {"error", nullptr}});
    Session().SetUserIds();
    RunFor(2);
    EXPECT_THAT(Calls("backend", "SetRawJson"), IsEmpty());
    Script("getNyraToken", ServiceMode::Ok);
    RunFor(10);
    const auto writes = Calls("backend", "SetRawJson");
    ASSERT_THAT(writes, SizeIs(1));
    EXPECT_EQ(writes[0]["key"], second);
    EXPECT_EQ(writes[0]["value"]["facebookName"], "Robin Vane");
    // No e-mail address may get into the record.
    EXPECT_THAT(writes[0].dump(), Not(HasSubstr("@")));
}

TEST_F(PlxManagerTest, AFacebookSessionThatIsNotTheAccountsIsDropped) {
    Open();
    Await(Facebook().FacebookLogInAsync());
    Restart();
    Open();
    // The player logged in to Facebook but never linked it to the account, so the restart drops
    // that session. After the link below it is kept.
    EXPECT_FALSE(Facebook().IsLoggedIn());

    Await(Facebook().FacebookLogInAsync());
    ASSERT_FALSE(Await(Account().LinkWithFacebookAsync(Facebook())));
    Restart();
    Open();
    EXPECT_TRUE(Session().IsFacebookLoggedIn());
    EXPECT_EQ(Await(Account().GetDisplayName()), "Alex%Marlow");
}

TEST_F(PlxManagerTest, TheBackendServesAPlayerOnlyTheirOwn) {
    Open();
    EXPECT_FALSE(run->local.MintTokenForCaller("someone else"));
    // The player is signed in here, but the key is not their own id.
    EXPECT_THROW(Await(Get<IRealtimeDatabase>().SetRawJson("Users", "someone else", "{}")), ServiceError);
    EXPECT_THROW(Await(Get<IBackendAuth>().SignInWithCustomToken("forged")), ServiceError);
}

TEST_F(PlxManagerTest, ANewerOperationSupersedesTheRunningOneOfItsKind) {
    // Starts without Open, so the session manager is not bound and only the test's own operations
    // run.
    Start();
    // Deliberately not awaited: the sign-up below has to find it still running. It then ends with
    // a cancellation as its result.
    const auto older = Account().SignInAnonymously();
    EXPECT_FALSE(Await(Account().SignUpWithUsernamePassword("nyra", "secret")));
    EXPECT_THROW(std::rethrow_exception(Await(older)), OperationCancelled);
    EXPECT_EQ(Account().AuthStatus().Value(), Auth::PlxAuthStatus::Authenticated);

    const auto id = Account().PlayerId();
    // A wrong password sets the status to Failed, and the right one afterwards leads back to the
    // same player.
    EXPECT_TRUE(Await(Account().SignInWithUsernamePassword("nyra", "wrong")));
    EXPECT_EQ(Account().AuthStatus().Value(), Auth::PlxAuthStatus::Failed);
    EXPECT_FALSE(Await(Account().SignInWithUsernamePassword("nyra", "secret")));
    EXPECT_EQ(Account().PlayerId(), id);
}

TEST(PlxUtilsTest, TrimsNamesAsTheBackendWants) {
    using namespace Auth::PlxUtils;
    // The tail is cut only if nothing but digits follows the number sign, so A#1b stays whole, and
    // so does 42, which has no sign.
    for (const auto& [stored, shown] :
         {std::pair("Ann#1234", "Ann"), {"Ann#", "Ann"}, {"A#1b", "A#1b"}, {"42", "42"}}) {
        EXPECT_EQ(ValidatePlayerNameFromPlx(stored), shown);
    }
    // One short of the limit of 50. A space or a Cyrillic letter still fits as the fiftieth
    // character, but the magnifying glass takes two UTF-16 units, which would make 51, and is
    // dropped whole rather than split.
    const std::string stem(49, 'a');
    EXPECT_EQ(ValidatePlayerNameFromService(stem + " b"), stem + "%");
    EXPECT_EQ(ValidatePlayerNameFromService(stem + "яя"), stem + "я");
    EXPECT_EQ(ValidatePlayerNameFromService(stem + "🔍"), stem);
}

} // namespace
