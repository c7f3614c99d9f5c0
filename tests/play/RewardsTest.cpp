/*
 * Checks that boxes, daily rewards, gifts, push rewards and completed card sets give what they
 * show exactly once, even when the popup is skipped, closed or cut off by a restart. Most tests go
 * home first, open the popup in question and compare a balance or the recorded resource events
 * before and after. Those events are used up by reading them, so the place of each Changes call
 * decides what it counts. The rest covers the texts and pictures of the box, inventory and album
 * popups.
 */
#include "content/assets/IAssetLoader.h"
#include "core/config/ConfigManager.h"
#include "core/config/PreferencesConstants.h"
#include "core/util/TimeUtility.h"
#include "economy/balances/GoldSystem.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "economy/collection/CardLooks.h"
#include "economy/collection/CollectionSystem.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/daily/DailyRewardManager.h"
#include "economy/inventory/InventorySystem.h"
#include "platform/services/notifications/IPush.h"
#include "platform/ui/Button.h"
#include "support/HomeTest.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Economy {
namespace {

using enum CurrencyType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class RewardsTest : public Testing::HomeTest {
protected:
    // Has to be repeated after a Restart. Closing what opens on arrival keeps those popups from
    // covering the one a test is about.
    void GoHome() {
        Begin();
        Arrive();
        CloseAllPopups();
    }

    int Boxes() { return Get<InventorySystem>().GetAmount(ItemType::BasicBox); }
    float Purse() { return Get<GoldSystem>().Amount().Value(); }

    // The boxes are given before the popup opens, so it shows the new count from the start; 0
    // gives the view of a player without boxes.
    void OpenBoxes(int basicBoxes) {
        GoHome();
        Give(BasicBox, static_cast<float>(basicBoxes));
        Popups().Open("BoxPopup");
        Until({.popup = "BoxPopup"});
    }

    /// The resource events of that reason since the last call.
    std::vector<std::string> Changes(std::string_view reason) {
        std::vector<std::string> changes;
        for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
            // The reason is searched with its quotation marks, so "Box" does not match inside
            // "BasicBox". Events with other reasons are used up by the same call.
            if (call.call == "ResourceEvent" && call.args.dump().contains(fmt::format("\"{}\"", reason))) {
                changes.push_back(call.args.dump());
            }
        }
        return changes;
    }
};

TEST_F(RewardsTest, ADoubleTapOpensOneBoxWhoseContentsComeAtTheEnd) {
    OpenBoxes(2);
    // Clears the events of the setup, so the counts below begin with the taps.
    Changes("Box");
    game->Tap("BasicBox/Frame/Button");
    // Follows the first tap without a wait, while that opening is still under way. A second
    // opening would show up as a second price event.
    game->Tap("BasicBox/Frame/Button");
    Until({.popup = "GiveBoxPopup"});
    game->Wait(2.5);
    // Each row of contents is expected to become one resource event later on, so the number of
    // rows is kept for that comparison.
    const size_t lines = TextsOf("Rewards", "Amount").size();
    EXPECT_GT(lines, 0);
    EXPECT_EQ(Changes("Box").size(), 1) << "only the price so far";

    Until({.popup = "BoxPopup"});
    // The contents are booked only between the check above and the return to the box popup: the
    // price was one event, and now there is one for each row.
    EXPECT_EQ(Changes("Box").size(), lines);
    EXPECT_THAT(TextsOf("BasicBox", "Text"), ElementsAre("1", "Open"));
}

TEST_F(RewardsTest, HoweverAnOpeningEndsItGivesItsContentsOnce) {
    OpenBoxes(0);
    // Ways in which the opening can be cut short: by skipping, by closing or clearing the popups,
    // by suspending the game and by restarting it.
    const std::function<void()> endings[] = {[&] { game->Tap("Opening/Skip"); }, [&] { Popups().CloseAll(); },
                                             [&] { Popups().ClearAll(); }, [&] { game->Suspend(1); },
                                             [&] {
                                                 Restart();
                                                 GoHome();
                                             }};
    for (const auto& end : endings) {
        // Read anew in each pass, because every ending adds its own 100 to the same purse.
        const float before = Purse();
        game->Await(Popups().OpenAsync("DailyRewardClaimPopup",
                                       {{"dailyRewardPack", DailyRewardPack{{{Gold, 100}}}}, {"currentDay", 0}}));
        // Long enough for the opening to have begun and short enough for it to be interrupted.
        game->Wait(0.7);
        end();
        game->Wait(8);
        // The difference of the pointers is the index of the ending, so a failure tells which one
        // it was.
        EXPECT_EQ(Purse(), before + 100) << &end - endings;
        EXPECT_THAT(Driver::Sight::Popups(*game), IsEmpty());
    }
}

TEST_F(RewardsTest, NothingIsTakenWhenThePopupThatGivesIsRefused) {
    OpenBoxes(1);
    // Finds the button first, then puts InventoryPopup on top and invokes the click handler
    // directly, because a real tap would land on the popup that covers it. The popup the button
    // asks for is then refused, and the caller checks that nothing was used up.
    const auto refused = [this](const char* button) {
        Button& pressed = Driver::Sight::FindButton(button).value().node->Require<Button>();
        Popups().OpenTop("InventoryPopup");
        pressed.OnClick().Invoke();
        Until({.popup = "InventoryPopup"});
        Tap("InventoryPopup/Panel/Close");
    };
    refused("BasicBox/Frame/Button");
    EXPECT_EQ(Boxes(), 1);

    Tap("BoxPopup/Panel/Close");
    Get<DailyRewardManager>().OpenDailyPopup().Forget();
    Until({.popup = "DailyRewardPopup"});
    refused("Collect");
    EXPECT_FALSE(Get<DailyRewardManager>().IsCollected().Value());
    // The reward can still be collected, so the refusal has not used up the day.
    Until({.button = "Collect"});
}

TEST_F(RewardsTest, WithoutABoxTheChancesCanBeReadAndTheMarketIsOffered) {
    OpenBoxes(0);
    Tap("PremiumBox/Frame/Chances");
    game->Wait(0.1);
    const std::vector<std::string> table = TextsOf("List");
    // Twelve texts are four rows of name, range and chance. Rows further down are not compared.
    EXPECT_THAT(std::span(table).first(12), ElementsAre("Gold", "100-250", "20%", "Energy", "30-60", "12%", "Hints",
                                                        "2-4", "10%", "Double Gold", "15m-30m", "4%"));
    Tap("Table/Close");

    Tap("BasicBox/Frame/Button");
    Tap("Buttons/First");
    Until({.popup = "MarketPopup"});
    // The box arrives while the market is open, and the box popup has to show it when the player
    // returns.
    Give(BasicBox, 1);
    Play({.popup = "BoxPopup"});
    EXPECT_THAT(TextsOf("BasicBox", "Text"), ElementsAre("1", "Open"));

    // The second button declines the offer, which has to leave home free of popups and of blocked
    // input.
    Tap("PremiumBox/Frame/Button");
    Tap("Buttons/Second");
    game->Wait(1);
    EXPECT_THAT(Driver::Sight::Popups(*game), IsEmpty());
    EXPECT_FALSE(Driver::Sight::IsBlocked(*game));
}

TEST_F(RewardsTest, TheLastDayOfAWeekStaysOnShowAndTheNextWeekPaysMore) {
    GoHome();
    // A stored day of 6 and the default last date make the first pass land on Day 7 after its
    // restart.
    Util::Config::ConfigManager::Get().SetInt(Util::Constants::PreferencesConstants::CurrentDayPrefs, 6);
    Util::Config::ConfigManager::Get().SetString(Util::Constants::PreferencesConstants::DailyLastDatePrefs,
                                                 Util::TimeUtility::GetDefaultDateTime(true));
    const auto show = [this] {
        Get<DailyRewardManager>().OpenDailyPopup().Forget();
        Until({.popup = "DailyRewardPopup"});
    };
    // The tiles repeat each week while the title counts on, so the day after Day 7 is titled Day 8
    // and sits on the tile Day1. It pays 55.
    for (const auto& [tile, title, gold] : {std::tuple("Day7", "Day 7", 200.0F), std::tuple("Day1", "Day 8", 55.0F)}) {
        Restart(24 * 3600);
        GoHome();
        const float before = Purse();
        show();
        Tap(std::string(tile) + "/Collect");
        Until({.popup = "DailyRewardClaimPopup"});
        // Closes the daily popup while the claim is opening, and the purse is read at once,
        // without waiting for an animation.
        Tap("DailyRewardPopup/Panel/Close");
        EXPECT_FLOAT_EQ(Purse(), before + gold);

        // Opened again on the same day, the popup must still show the day just collected, with no
        // Collect left to press.
        show();
        EXPECT_THAT(TextsOf(tile), Contains(title));
        EXPECT_FALSE(Driver::Sight::FindButton("Collect"));
    }
}

TEST_F(RewardsTest, AGiftIsGivenOnlyWhenClaimedAndTheTopBarComesBack) {
    GoHome();
    // The unclaimed pass has to come first: a modifier gained by claiming would still be active in
    // a pass after it.
    for (const bool claims : {false, true}) {
        game->Await(Popups().OpenAsync("GiftPopup", {{"items", std::vector<RewardItem>{{UnlimitedHint, 900}}}}));
        if (claims) {
            Tap("Claim");
        } else {
            Popups().CloseAll();
        }
        game->Wait(6);
        EXPECT_EQ(Get<CurrencyModifierSystem>().IsModifierActive(UnlimitedHint), claims);
        EXPECT_EQ(Get<TopBar::TopCanvas>().CurrentLayout(), TopBar::TopCanvas::DefaultLayout);
        EXPECT_THAT(Driver::Sight::Popups(*game), IsEmpty());
        EXPECT_FALSE(Driver::Sight::IsBlocked(*game));
    }
}

TEST_F(RewardsTest, TheGiftOfAPushNotificationIsClaimedAtHome) {
    // The push is opened before the game begins, as when a player starts it from the notification.
    // Its data holds two rewards parted by a semicolon, 100 gold and 1 star, hence the two
    // resource events at the end.
    game->GetEngine().standIns.OpenPush({.additionalData = {{"action", "giveReward"}, {"data", "Gold,100;Star,1"}}});
    Begin();
    Arrive(Status::JustOpened);
    Until({.popup = "NotificationRewardPopup"});
    Tap("Claim");
    game->Wait(5);
    EXPECT_EQ(Purse(), 100);
    EXPECT_EQ(Changes("Notification").size(), 2);
}

TEST_F(RewardsTest, TheInventoryListsMaterialsByCountAndThenByName) {
    GoHome();
    Tap("InventoryButton");
    Until({.popup = "InventoryPopup"});
    EXPECT_THAT(TextsOf("Empty"), Not(IsEmpty()));
    Tap("Panel/Close");

    // Tape is given before Cloth at the same count of 3, so only sorting by name puts Cloth first.
    // The boxes are no material and must not be listed.
    for (const RewardItem item : {RewardItem{Tape, 3}, {Cloth, 3}, {Iron, 12}, {BasicBox, 5}}) {
        Give(item.currency, item.amount);
    }
    Tap("InventoryButton");
    Until({.popup = "InventoryPopup"});
    EXPECT_THAT(TextsOf("Body"), ElementsAre("Iron", "12", "Cloth", "3", "Tape", "3"));
}

TEST_F(RewardsTest, ACompleteSetIsClaimedOnceEvenIfTheGameQuitsInMidFlight) {
    GoHome();
    Get<CollectionSystem>().UnlockAll();
    Popups().Open("CollectionPopup");
    Tap("Claim");
    game->Wait(0.2);
    // The gold is still on its way. The restart that follows must pay it from what was saved at
    // the tap.
    EXPECT_EQ(Purse(), 0);

    Restart();
    GoHome();
    EXPECT_EQ(Purse(), 150);
    const auto sets = Get<CollectionSystem>().GetCharacterSubCollections();
    EXPECT_EQ(std::ranges::count(sets, true, &SubCollectionModel::isClaimed), 1);
    Popups().Open("CollectionPopup");
    Tap("Claim");
    game->Wait(4);
    EXPECT_EQ(Purse(), 300);
    // The sets were fetched before the second claim, so this count relies on them showing the live
    // models.
    EXPECT_EQ(std::ranges::count(sets, true, &SubCollectionModel::isClaimed), 2);
    EXPECT_FALSE(Driver::Sight::IsBlocked(*game));
}

TEST_F(RewardsTest, ANewCardIsReadByATapAndALockedOneOffersBoxes) {
    GoHome();
    auto& album = Get<CollectionSystem>();
    // Kept as a reference, so the flag checked below is the album's own and changes with the tap.
    const CollectionItemModel& nyra = album.GetCharacterSubCollections().front().items.at(0);
    Popups().Open("CollectionPopup");
    Until({.popup = "CollectionPopup"});
    EXPECT_THAT(Texts(), Contains("1/4"));
    EXPECT_TRUE(nyra.justUnlocked);
    Tap("Face");
    game->Wait(0.5);
    EXPECT_THAT(TextsOf("Rarity"), ElementsAre("Common"));
    EXPECT_FALSE(nyra.justUnlocked);

    CloseAllPopups();
    EXPECT_EQ(Get<TopBar::TopCanvas>().CurrentLayout(), TopBar::TopCanvas::DefaultLayout);
    Popups().Open("CollectionPopup");
    // Moves to a tab whose first card is still locked, so the same tap now brings the warning
    // instead of the card.
    Tap("CaseTab");
    game->Wait(0.5);
    Tap("Face");
    Until({.popup = "WarningPopup"});
    EXPECT_THAT(Texts(), Contains("A Missing Card"));
}

TEST_F(RewardsTest, EveryCardOfTheAlbumHasItsPictures) {
    GoHome();
    auto& loader = Get<Revizidur::AssetSystem::IAssetLoader>();
    for (const CollectionModel& collection : Get<CollectionSystem>().Collections()) {
        for (const SubCollectionModel& set : collection.subCollections) {
            for (const CollectionItemModel& card : set.items) {
                // Goes through the whole album, so a newly added card is checked without a change
                // here. A missing picture is reported with the card's id.
                EXPECT_TRUE(game->Await(loader.LoadSprite("CollectionCards", CardLooks::IconName(card))))
                    << card.collectableId;
                EXPECT_TRUE(game->Await(loader.LoadSprite("CollectionPopup", CardLooks::BackgroundName(card))))
                    << card.collectableId;
            }
        }
    }
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Economy
