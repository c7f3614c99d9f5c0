/*
 * Opens the result popup of a daily challenge and checks its leaderboard: the places in view,
 * paging in both directions, failing services, older versions and login. SetUp waits for the
 * boards and fetches the rivals before the player has a score, so later tests can work out the
 * expected places and sizes from that list. A test posts a score with TakePlace, opens the popup
 * with Show and then reads the labels through Places or Scroll. Scripting the service before Show
 * affects the first page, and after it only the later ones.
 */
#include "content/assets/IAssetLoader.h"
#include "gameplay/result/LevelFinishedLeaderboardPopup.h"
#include "gameplay/scoring/LevelCompleteStatus.h"
#include "online/account/IPlxAuthController.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "online/leaderboards/views/BaseLeaderboardPanel.h"
#include "online/leaderboards/views/DailyChallengeLeaderboardPanel.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"
#include "support/GameTest.h"
#include "support/HoldIntro.h"
#include "ui/popups/IPopupController.h"

#include <ranges>

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {
namespace {

using Revizidur::Plx::Leaderboard::IPlxLeaderboardController;
using Revizidur::PopupSystem::IPopupController;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* Board = "Daily";

/// The leaderboard beside the result of a daily challenge.
class LeaderboardTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Play({.scene = "Intro"});
        Testing::HoldIntro();
        game->RunUntil([this] { return Boards().IsInitialized().Value(); });
        // The boards must be initialized before they are asked. The player is not among these
        // entries, so index 27 holds place 28.
        rivals = game->Await(Boards().GetScores(Board, 1000, 0)).value().results;
    }

    IPlxLeaderboardController& Boards() { return Get<IPlxLeaderboardController>(); }

    /// Posts a score that just beats whoever holds that place.
    void TakePlace(int place) { game->Await(Boards().AddScore(Board, rivals.at(place - 1).score + 0.25)); }

    void Show() {
        game->Await(Get<IPopupController>().OpenAsync(
            "LevelFinishedLeaderboardPopup",
            {{"levelCompleteStatus", Gameplay::LevelCompleteStatus()}, {"leaderboardId", Board}}));
        // Skips the opening animation, which would otherwise delay the list.
        Tap("SkipView/Skip");
        popup = World::Get().FindFirst<Gameplay::LevelFinishedLeaderboardPopup>()->GetNode();
        game->Wait(1);
    }

    // Looked up anew on each call through the popup that Show stored last, so Show has to come
    // first.
    BaseLeaderboardPanel& Panel() { return *Ref(popup->GetInChildren<BaseLeaderboardPanel>(true)); }

    /// The places in view, which must follow one another.
    static std::vector<int> Places() {
        std::vector<int> places;
        for (const std::string& text : TextsOf("Rows", "Rank")) {
            places.push_back(std::stoi(text));
        }
        // Looks for the first neighbours that do not follow one another: 26, 27, 29 would stop at
        // 27. Reaching the end means no gap.
        EXPECT_EQ(std::ranges::adjacent_find(places, [](int a, int b) { return b != a + 1; }), places.end());
        return places;
    }

    /// Drags the list a row or two at a time until it rests, and gives every place that came into view.
    std::set<int> Scroll(float direction) {
        const Vec2 middle = Driver::Sight::ToScreen(Panel().GetNode()).value();
        std::set<int> seen;
        // Compares the places before the last drag with those now and keeps the new ones for the
        // next round. The loop ends when a drag changed nothing, or at once if the list is empty.
        for (std::vector<int> before; std::exchange(before, Places()) != Places();) {
            seen.insert(before.begin(), before.end());
            const Vec2 end = middle + Vec2(0, direction * 100);
            // Repeating the end point keeps the finger still before it lifts, so the list is not
            // flung past rows that would go unseen.
            game->Drag({middle, end, end, end}, 0.6);
            game->Wait(0.5);
        }
        return seen;
    }

    // The sign says which end is approached: Up leads to place 1 and Down to the last place.
    static constexpr float Up = -1;
    static constexpr float Down = 1;
    std::vector<ScoreEntry> rivals;
    Ref<Node> popup;
};

TEST_F(LeaderboardTest, OpensAroundThePlayerAndScrollsToBothEndsWithoutAGap) {
    TakePlace(28);
    Show();
    EXPECT_THAT(Places(), Contains(28));
    EXPECT_THAT(TextsOf("PlayerRow", "Rank"), ElementsAre("28"));

    // The first page reaches ten places to either side of 28, from 18 to 38, which makes 21. The
    // two extra items stand at the ends while more pages can follow.
    EXPECT_EQ(Panel().NumberOfItems(), 21 + 2);
    const std::set<int> above = Scroll(Up);
    EXPECT_EQ(*above.begin(), 1);
    // When the places start at 1, having as many of them as the highest number means that none was
    // missed.
    EXPECT_EQ(std::ssize(above), *above.rbegin());
    EXPECT_EQ(Scroll(Down).size(), rivals.size() + 1);
    EXPECT_EQ(Panel().NumberOfItems(), std::ssize(rivals) + 1);
}

TEST_F(LeaderboardTest, APlayerWithoutAScoreSeesItFromTheTop) {
    Show();
    EXPECT_EQ(Places().at(0), 1);
    EXPECT_THAT(TextsOf("PlayerRow"), ElementsAre("-", ::testing::_, "0"));
    // The player has no entry of their own, so the list is exactly as long as that of the rivals.
    EXPECT_EQ(Scroll(Down).size(), rivals.size());
    EXPECT_EQ(Panel().NumberOfItems(), std::ssize(rivals));
}

TEST_F(LeaderboardTest, FailedPagesEndTheListAndCutOffNoEntry) {
    TakePlace(28);
    Show();
    // Scripted after Show, so the first page is there and only the following ones fail.
    game->Script("leaderboards", ServiceMode::Fail);
    EXPECT_EQ(*Scroll(Up).begin(), 18);
    EXPECT_EQ(*Scroll(Down).rbegin(), 38);
    // Both extra items are gone after the failures, and the 21 entries from 18 to 38 remain.
    EXPECT_EQ(Panel().NumberOfItems(), 21);
}

TEST_F(LeaderboardTest, AServiceThatFailsOrHangsLeavesAnEmptyListAndTheWayHome) {
    for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Hang}) {
        game->Script("leaderboards", mode);
        Show();
        EXPECT_TRUE(Driver::Sight::FindButton("Next"));
        // A hanging service never replies, so the empty list comes only once the wait for it is
        // given up.
        EXPECT_TRUE(game->RunUntil([this] { return Panel().NumberOfItems() == 0; }));
        EXPECT_THAT(TextsOf("Empty"), ElementsAre("No scores to show just now."));
        EXPECT_THAT(TextsOf("PlayerRow", "Rank"), ElementsAre("-"));
        EXPECT_FALSE(Driver::Sight::IsBlocked(*game));
    }
}

TEST_F(LeaderboardTest, TheReplyToASupersededLoadIsDropped) {
    TakePlace(28);
    game->Script("leaderboards", ServiceMode::Hang);
    Show();
    // Replaces the board while its first load is still unanswered.
    Panel().Initialize("Another");
    game->Script("leaderboards", ServiceMode::Ok);
    game->Wait(1);
    // Had the first board's reply been used, the list would have opened around place 28.
    EXPECT_EQ(Places().at(0), 1);
    // Ten entries of the first page and one extra item at the lower end, as nothing lies above
    // place 1.
    EXPECT_EQ(Panel().NumberOfItems(), 10 + 1);
}

TEST_F(LeaderboardTest, NamesAreNeverReadAsMarkup) {
    game->Await(Get<Revizidur::Plx::Auth::IPlxAuthController>().SetDisplayName("<b>Al</b>"));
    TakePlace(2);
    Show();
    EXPECT_THAT(TextsOf("Rows", "Name"), Contains("<b>Al</b>"));
}

TEST_F(LeaderboardTest, APastVersionIsReadInPlaceOfTheCurrentOne) {
    TakePlace(1);
    // A day passes, so the board starts a new version and the score just posted belongs to the
    // previous one.
    game->Suspend(24 * 3600);
    const std::string yesterday = game->Await(Boards().GetLeaderboardVersions(Board, 1)).value().results.at(0).id;
    const std::string player = "Player One";
    Show();
    // Hidden so that the texts read below come from the new panel's rows alone.
    Panel().SetActive(false);
    const auto list = game->Await(Get<Revizidur::AssetSystem::IAssetLoader>().LoadPrefab("DailyChallengeLeaderList"));
    auto& panel = Instantiate(*list, *Panel().GetNode().Parent()).Require<DailyChallengeLeaderboardPanel>();

    for (const std::string& version : {yesterday, std::string()}) {
        panel.Initialize(Board, version);
        game->Wait(1);
        // The player leads yesterday's version and must not lead the other one, so both sides have
        // to be true together or false together.
        EXPECT_EQ(TextsOf("Rows", "Name").at(0) == player, version == yesterday);
    }
}

TEST_F(LeaderboardTest, LoggingInRenamesThePlayerAndOffersToShareThePlace) {
    TakePlace(3);
    Show();
    // Kept from before the login, to show afterwards that the name has changed.
    const std::vector<std::string> anonymous = TextsOf("PlayerRow", "Name");
    EXPECT_FALSE(Driver::Sight::FindButton("Share"));
    Tap("Login");
    Tap("StandInLogIn");
    Until({.popup = "ConnectionSuccessPopup"});
    Tap("Claim");
    Until({.button = "Share"});

    EXPECT_FALSE(Driver::Sight::FindButton("Login"));
    const std::string name = TextsOf("PlayerRow", "Name").at(0);
    EXPECT_NE(name, anonymous.at(0));
    // The new name must reach the player's row in the list as well as the separate row below.
    EXPECT_THAT(TextsOf("Rows", "Name"), Contains(name));
    Tap("Share");
    Until({.button = "StandInClose"});
    EXPECT_THAT(Texts(), Contains(HasSubstr(name + " ranks no. 3")));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
