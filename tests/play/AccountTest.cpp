/*
 * Plays the account flow through the settings popup: connecting, claiming the reward, logging out,
 * and the ways in which this fails. Tests tap the same Login button both to connect and to log
 * out, answer the popup that follows, and then use Settle to prove that the player is back in the
 * settings. Scripted service modes and the network's reachability bring about the failures.
 */
#include "economy/balances/GoldSystem.h"
#include "online/account/IPlxAuthController.h"
#include "online/account/PlxManager.h"
#include "platform/assets/Network.h"
#include "support/HoldIntro.h"
#include "support/HomeTest.h"

namespace Com::Pelvanto::Nyra {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

/// Connecting Facebook, from the settings.
class AccountTest : public Testing::HomeTest {
protected:
    // Also called by hand after a restart, to get back to the settings in the new session.
    void SetUp() override {
        Begin();
        Testing::HoldIntro();
        game->Await(Popups().OpenAsync("SettingsPopup"));
    }

    void LogIn(const char* choice = "StandInLogIn") {
        Tap("Login");
        Tap(choice);
    }

    // When the player is connected, the button brings up a warning instead, and its first button
    // confirms the log out.
    void LogOut() {
        Tap("Login");
        Answer("WarningPopup", "Buttons/First");
        Settle();
    }

    /// Answers the popup that a flow ends in.
    void Answer(const char* popup, const char* button) {
        Until({.popup = popup});
        Tap(button);
    }

    /// Expects to come back to the settings, with nothing in the way.
    void Settle() {
        // The second gives a late popup time to appear, so that the check below would catch it.
        game->Wait(1);
        Until({.button = "Login"});
        EXPECT_THAT(Driver::Sight::Popups(*game), ElementsAre("SettingsPopup"));
        EXPECT_FALSE(Driver::Sight::IsBlocked(*game));
    }

    bool IsLoggedIn() { return Get<LiveSystem::PlxManager>().IsFacebookLoggedIn(); }
    auto PlayerId() { return Get<Revizidur::Plx::Auth::IPlxAuthController>().PlayerId(); }
    float Purse() { return Get<Economy::GoldSystem>().Amount().Value(); }
};

TEST_F(AccountTest, TheRewardForConnectingIsGivenOnceAndLoggingOutDoesNotRenewIt) {
    LogIn();
    Answer("ConnectionSuccessPopup", "Claim");
    Settle();
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_EQ(Purse(), 200);

    // The restart shows that the connection is kept from one session to the next.
    Restart();
    SetUp();
    EXPECT_TRUE(IsLoggedIn());
    LogOut();
    EXPECT_FALSE(IsLoggedIn());

    LogIn();
    Answer("ConnectionSuccessPopup", "Claim");
    // The success popup is offered again on the second connection, but claiming leads to a
    // warning, and the purse stays at 200.
    Until({.popup = "WarningPopup"});
    EXPECT_THAT(Texts(), Contains("Already Claimed"));
    Tap("Buttons/First");
    Settle();
    EXPECT_EQ(Purse(), 200);
}

// One answer to the warning about an identity held by another account, and what must come of it.
struct AccountChoice {
    const char* button;
    bool isLoggedIn;
    bool keepsAccount;
};

class AccountChoiceTest : public AccountTest, public ::testing::WithParamInterface<AccountChoice> {};

TEST_P(AccountChoiceTest, SettlesAnIdentityThatAnotherAccountHolds) {
    // Read before logging in, since the second button replaces this id with the other account's.
    const auto own = PlayerId();
    LogIn("StandInLogInReturning");
    Answer("WarningPopup", GetParam().button);
    if (GetParam().isLoggedIn) {
        Answer("ConnectionSuccessPopup", "Claim");
    }
    Settle();
    EXPECT_EQ(IsLoggedIn(), GetParam().isLoggedIn);
    EXPECT_EQ(PlayerId().value() == own, GetParam().keepsAccount);
}

// The first button connects and stays with the player's own account, the second connects and moves
// to the other one, and closing does neither.
INSTANTIATE_TEST_SUITE_P(, AccountChoiceTest,
                         ::testing::Values(AccountChoice{"Buttons/First", true, true},
                                           AccountChoice{"Buttons/Second", true, false},
                                           AccountChoice{"Close", false, true}));

TEST_F(AccountTest, ALogInThatAServiceFailsOrHangsEndsInTheFailureDialog) {
    using enum ServiceMode;
    for (const auto& [service, mode] : {std::pair("facebook", Fail), {"accounts", Fail}, {"accounts", Hang}}) {
        SCOPED_TRACE(fmt::format("{} {}", service, mode));
        game->Script(service, mode);
        Tap("Login");
        game->Wait(1);
        // Depending on the service that fails, the flow may end before the choice of log in is
        // offered, so the button is tapped only if it is there.
        if (Driver::Sight::FindButton("StandInLogIn")) {
            game->Tap("StandInLogIn");
        }
        Answer("WarningPopup", "Buttons/First");
        Settle();
        EXPECT_FALSE(IsLoggedIn());
        // Put right again, so that the next round fails only through its own service.
        game->Script(service, Ok);
    }
}

TEST_F(AccountTest, OfflineALogOutGoesThroughAndALogInFails) {
    LogIn();
    Answer("ConnectionSuccessPopup", "Claim");
    Settle();
    Network::Get().SetReachability(Reachability::NotReachable);
    LogOut();
    EXPECT_FALSE(IsLoggedIn());
    // The log out itself succeeds; the one error comes from the player's name, which could not be
    // sent to the accounts service.
    EXPECT_THAT(game->TakeErrors(), ElementsAre("Update Player Name Error: There is no connection to accounts"));
    Tap("Login");
    // No choice of log in is tapped here: offline, the failure popup follows the Login button
    // directly.
    Answer("WarningPopup", "Buttons/First");
    Settle();
}

TEST_F(AccountTest, TheAchievementsOpenFromHome) {
    Arrive();
    CloseAllPopups();
    Tap("AchievementsButton");
    Until({.button = "StandInClose"});
    EXPECT_THAT(Texts(), Contains(::testing::HasSubstr("On the Case")));
}

} // namespace
} // namespace Com::Pelvanto::Nyra
