/*
 * Buys in the market through its popups, against scripted replies from the backend, the store and
 * the ads. A test serves a catalogue or keeps the shipped one, starts the game, opens a popup,
 * pays and waits for the sale, then checks gold, pack states and recorded events. Scripts take
 * effect on later requests, so a catalogue is served before Start or before a refresh. Other
 * helpers copy the save files and start again from a copy, which shows what a kill or a lost save
 * does to a purchase.
 */
#include "core/config/AdsUtility.h"
#include "core/flow/GameManager.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "engagement/prompts/PromotionManager.h"
#include "market/MarketManager.h"
#include "market/catalogue/LiveMarketManager.h"
#include "market/targeting/UserAttributesController.h"
#include "platform/storage/Files.h"
#include "support/GameTest.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Market {
namespace {

namespace fs = std::filesystem;
using Revizidur::PopupSystem::IPopupController;
using Revizidur::PopupSystem::PopupArgs;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

const std::string Prefix = "com.pelvanto.nyra.";

// Describes a pack that grants gold. Keys in more are added last and replace equal ones, so the
// same helper also makes free packs or packs of another category.
Json Pack(const std::string& name, int amount, const Json& more = Json::object()) {
    Json pack = {{"storeId", Prefix + name}, {"marketItems", {{{"currency", "Gold"}, {"amount", amount}}}}};
    pack.update(more);
    return pack;
}

// The time left is one hour in milliseconds, which a suspend of several hours outlasts.
Json Offer(const char* type, const std::vector<Json>& packs) {
    return {{"offerType", type}, {"timeLeft", 3'600'000}, {"marketPackModels", packs}};
}

class MarketTest : public Testing::GameTest {
protected:
    /// The market works over any scene, and the intro is the first.
    void Start() {
        Play({.scene = "Intro"});
        game->Wait(3);
    }

    void Open(const char* popup, const PopupArgs& args = {}) {
        game->Await(Get<IPopupController>().OpenTopAsync(popup, args));
        game->Wait(1);
    }

    // The default offer makes the reply complete. With an empty list of offers the game uses what
    // it got and soon asks again, which would disturb a test that counts on one reply.
    void Serve(const std::vector<Json>& packs,
               const std::vector<Json>& offers = {Offer("StarterPack", {Pack("limited.1", 1)})}) {
        game->Script("getNyraMarket", ServiceMode::Ok,
                     Json{{"market", packs}, {"offers", offers}, {"promotionIds", Json::array()}});
    }

    /// Taps the first button with that price.
    void Choose(const std::string& price) {
        // The text must match the price exactly, and the first match wins, so packs with equal
        // prices are told apart only by their order. A missing price fails the test but ends only
        // this helper.
        const auto buttons = Driver::Sight::Buttons();
        const auto button = std::ranges::find(buttons, price, &Driver::Sight::Control::text);
        ASSERT_NE(button, buttons.end()) << price;
        game->Tap(button->point);
    }

    void Pay(const std::string& price) {
        Choose(price);
        Tap("StandInBuy");
    }

    // Clicks stay blocked while a sale is under way, so their release marks its end, whether it
    // was paid with money, gold or a video.
    void AwaitSale() {
        ASSERT_TRUE(game->RunUntil([this] { return !Get<Manager::GameManager>().BlockAllClick().Value(); }, 10));
        game->Wait(0.5);
    }

    void DismissWarning(const std::string& title) {
        Until({.popup = "WarningPopup"});
        EXPECT_THAT(Texts(), Contains(title));
        game->Await(Get<IPopupController>().CloseAsync());
    }

    // Taking the calls empties the log, so they are gathered in a member first. Several counts in
    // a row, of different names, therefore see the same history.
    int Events(std::string_view name) {
        std::ranges::move(game->GetEngine().standIns.TakeCalls(), std::back_inserter(calls));
        return static_cast<int>(std::ranges::count_if(
            calls, [name](const ServiceCall& call) { return call.service == "analytics" && call.call == name; }));
    }

    /// The files that a kill at this moment would leave.
    using Disk = std::map<fs::path, std::string>;

    Disk ReadDisk() const {
        Disk disk;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename();
            // The prefix also takes in the side files that SQLite keeps next to a database,
            // without which a copy could miss the latest writes.
            if (name == "Config.data" || name.starts_with("StandIns.sqlite")) {
                disk[entry.path()] = Files::Read(entry.path());
            }
        }
        return disk;
    }

    // The running game is ended first so that it can't write over the copy. The present files are
    // then removed, because the copy may lack some of them, and a new game starts on the same
    // folder. Its replies have to be scripted afresh.
    void StartFrom(const Disk& disk) {
        game.reset();
        std::ranges::for_each(ReadDisk(), [](const auto& file) { fs::remove(file.first); });
        std::ranges::for_each(disk, [](const auto& file) { Files::Write(file.first, file.second); });
        game.emplace(Driver::SessionOptions{.dataFolder = folder.Path()});
    }

    float Gold() { return Get<Economy::GoldSystem>().Amount().Value(); }
    bool IsOpen() { return Get<IPopupController>().HasPopup(); }
    MarketManager& Market() { return Get<MarketManager>(); }

    // Grows with each count and is kept for the length of the test.
    std::vector<ServiceCall> calls;
};

TEST_F(MarketTest, EveryTabShowsItsPacksAlsoWithoutTheBackend) {
    game->Script("backend", ServiceMode::Fail);
    Start();
    game->TakeErrors();
    Open("MarketPopup", {{"market", 5}});
    EXPECT_THAT(Texts(), IsSupersetOf({"Starter Pack", "-75%", "1,200", "60:00", "$1.99"}));
    const std::pair<const char*, const char*> tabs[] = {{"GoldButton", "1,000 gold"},
                                                        {"EnergyButton", "45 energy"},
                                                        {"HintButton", "Hints: 3"},
                                                        {"BoxButton", "5 boxes"},
                                                        {"BoosterButton", "Silhouettes"}};
    for (const auto& [button, text] : tabs) {
        Tap(button);
        // The tab needs this long to scroll into view before its texts can be read.
        game->Wait(1.6);
        EXPECT_THAT(Texts(), Contains(text));
    }
    // Taps without a wait between them interrupt the scrolling, and only the last tab may be left
    // in view.
    for (const char* button : {"GoldButton", "HintButton", "BoxButton"}) {
        Tap(button);
    }
    game->Wait(2);
    EXPECT_THAT(Texts(), Contains("1 box"));
    EXPECT_THAT(Texts(), Not(Contains("Hints: 3")));
    Tap("Chances");
    Tap("Table/Close");
    Tap("Scenery/Close");
    AwaitSale();
    EXPECT_FALSE(IsOpen());
}

TEST_F(MarketTest, SellsInTheStoreAfterACancelAndForGoldAtTimeScaleZero) {
    Start();
    // Held in a variable for the whole test, since a temporary would let go at once. The sales
    // below thus have to finish while game time stands still.
    const Finally paused = Get<Manager::GameManager>().HoldTimeScale();
    Open("MarketPopup", {{"market", 2}});
    Choose("120");
    DismissWarning("Not Enough Gold");
    Tap("GoldButton");
    game->Wait(2);
    Choose("$0.99");
    Tap("StandInCancel");
    DismissWarning("No Purchase Made");
    // The cancelled payment puts this pack on offer, and the purchase that follows takes it away
    // again.
    EXPECT_EQ(Market().GetMarketPack(Prefix + "user.canceller.1")->packState, PackState::CanOffer);

    Pay("$0.99");
    AwaitSale();
    EXPECT_EQ(Gold(), 300);
    EXPECT_TRUE(Util::AdsUtility::HasNoAds());
    EXPECT_EQ(Market().GetMarketPack(Prefix + "user.canceller.1")->packState, PackState::None);

    Tap("HintButton");
    game->Wait(2);
    Choose("120");
    AwaitSale();
    // The 300 gold just bought less the price of 120.
    EXPECT_EQ(Gold(), 180);
    EXPECT_EQ(Get<Economy::HintSystem>().Amount().Value(), 13);
    EXPECT_EQ(Events("Buy"), 2);
    // Only payments in the store count here: the sale for gold is no success, and the warning
    // about missing gold no failure.
    EXPECT_EQ(Events("PurchaseSuccess"), 1);
    EXPECT_EQ(Events("PurchaseFailed"), 1);
}

TEST_F(MarketTest, AVideoPaysOnlyWhenWatchedAndOnlyForThePackThatStartedIt) {
    // Both packs share one placement, and their amounts differ so that the balance tells which was
    // granted: 40 is right, while 7 or 47 would mean that the other one paid out.
    const Json free = {{"marketPackType", "Free"}, {"placement", "gold"}, {"resetTime", 60'000}};
    Serve({Pack("gold.free", 40, free), Pack("gold.9", 7, free)});
    Start();
    Open("MarketPopup");
    Choose("Free");
    Tap("StandInSkip");
    AwaitSale();
    EXPECT_EQ(Gold(), 0);

    Choose("Free");
    AwaitSale();
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(Market().GetMarketPack(Prefix + "gold.free")->packState, PackState::Waiting);
    // A watched video is not a purchase, so ads stay on.
    EXPECT_FALSE(Util::AdsUtility::HasNoAds());
}

TEST_F(MarketTest, ALateAnswerGrantsThePackThatWasChosenThoughTheCatalogueHasChanged) {
    Start();
    Open("MarketPopup");
    // Leaves the payment open while the catalogue is replaced underneath it.
    game->Script("store", ServiceMode::Hang);
    Pay("$0.99");
    Serve({Pack("gold.1", 5)});
    Get<LiveMarketManager>().Refresh();
    game->Wait(2);
    EXPECT_EQ(Gold(), 0);
    game->Script("store", ServiceMode::Ok);
    AwaitSale();
    // The amount of the pack as it was chosen, not the 5 that the new catalogue now shows.
    EXPECT_EQ(Gold(), 300);
    EXPECT_THAT(Texts(), Contains("5 gold"));
}

TEST_F(MarketTest, AKillAtAnyPointAfterThePaymentLosesAndRepeatsNothing) {
    const std::vector<Json> offers = {Offer("RollingOffer", {Pack("rolling.3", 600), Pack("rolling.6", 1)})};
    Serve({Pack("gold.1", 5)}, offers);
    Start();
    Open("RollingOfferPopup");
    Pay("$0.99");
    std::set<Disk> disks;
    // Copies the files after every frame of the sale. The set keeps only distinct states, so the
    // restarts below are limited to moments when something was written.
    for (int frame = 0; frame < 180; ++frame) {
        game->RunFrames();
        disks.insert(ReadDisk());
    }
    // With a single state there would be no step between writes to try.
    ASSERT_GE(disks.size(), 2);

    for (const Disk& disk : disks) {
        StartFrom(disk);
        Serve({Pack("gold.1", 5)}, offers);
        Start();
        // A lost purchase would leave 0 here and a repeated one 1200. The offer must also have
        // moved on by exactly one pack.
        EXPECT_EQ(Gold(), 600);
        EXPECT_EQ(Market().Rotation().CurrentPack(), 1);
        EXPECT_TRUE(Get<UserAttributesController>().UserAttributes().purchased);
    }
}

TEST_F(MarketTest, APaymentThatWasNeverAnsweredIsGrantedAtTheNextStartEvenWithoutItsPack) {
    Start();
    Open("MarketPopup");
    game->Script("store", ServiceMode::Hang);
    Pay("$0.99");
    game->Wait(1);
    // The first start grants the open payment, and the second proves that it is not granted again,
    // as gold stays at 300.
    for (int run = 0; run < 2; ++run) {
        // Three and a half days count as three whole ones. The second run reads -3 again and not
        // -7, because the first start was itself a login.
        Restart(3.5 * 86400);
        Serve({Pack("gold.2", 5)});
        Start();
        EXPECT_EQ(Gold(), 300);
        EXPECT_EQ(Get<UserAttributesController>().UserAttributes().lastLoginDay, -3);
    }
}

TEST_F(MarketTest, APromotedNoAdsPackIsRecordedOnceAndRestoredOnANewSave) {
    Start();
    Open("PromotionPopup", {{"storeId", Prefix + "special.3"}});
    Pay("$3.99");
    game->Wait(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Get<Manager::GameManager>().BlockAllClick().Value());
    Open("SettingsPopup");
    // Restoring on the save that already has the purchase must not record it a second time.
    Tap("Restore");
    game->Wait(1);
    EXPECT_EQ(Events("PurchaseSuccess"), 1);

    Disk disk = ReadDisk();
    std::erase_if(disk, [](const auto& file) { return file.first.filename() == "Config.data"; });
    StartFrom(disk);
    Start();
    EXPECT_TRUE(Util::AdsUtility::HasNoAds());
    EXPECT_EQ(Market().GetMarketPack(Prefix + "special.3")->packState, PackState::None);
}

TEST_F(MarketTest, TheShippedOffersAreBoughtOutInTurn) {
    const auto openNext = [this](const char* popup) {
        // Time passes before the refresh, so the catalogue is asked at the later hour.
        game->Suspend(4 * 3600);
        Get<LiveMarketManager>().Refresh();
        game->Wait(0.2);
        game->Await(Get<Dashboard::Prompt::PromotionManager>().ShowOfferPopup());
        Until({.popup = popup});
        game->Wait(0.5);
    };
    const auto buy = [this](const std::string& price) {
        // Only prices in dollars go through the store. Free packs and those for gold are settled
        // by the tap.
        price.starts_with('$') ? Pay(price) : Choose(price);
        AwaitSale();
    };

    Start();
    openNext("PromotionPopup");
    buy("$1.99");
    EXPECT_EQ(Market().CurrentOffer(), nullptr);

    openNext("RollingOfferPopup");
    for (const char* price : {"Free", "Free", "$0.99", "Free", "200", "$1.99", "Free"}) {
        buy(price);
    }
    // The starter pack's 1200 and 600 from the rolling offer, less the 200 spent within it, make
    // 1600.
    EXPECT_EQ(Gold(), 1200 + 600 - 200);
    EXPECT_THAT(Texts(), Contains("This offer is over"));

    // Before the intro ends, and takes the popups with it.
    Restart();
    Start();
    openNext("ChooseYourOfferPopup");
    buy("$1.99");
    // This offer stays open after the first of its two purchases and closes after the second.
    EXPECT_TRUE(IsOpen());
    buy("$1.99");
    EXPECT_FALSE(IsOpen());

    openNext("DoubleOfferPopup");
    buy("$4.99");
    openNext("TripleOfferPopup");
    buy("$0.99");
    EXPECT_FALSE(IsOpen());
    // The 1600 from before the restart and the gold of the three later offers, 5500 in all.
    EXPECT_EQ(Gold(), 1600 + 1000 + 2400 + 500);
}

TEST_F(MarketTest, AnOfferThatExpiresDuringAPurchaseGrantsItAndSellsNoMore) {
    // The two offers share their store ids but not their amounts, so 600 gold can only come from
    // the first and 7 only from the second.
    Serve({Pack("gold.1", 5)}, {Offer("RollingOffer", {Pack("rolling.3", 600), Pack("rolling.6", 1)}),
                                Offer("RollingOffer", {Pack("rolling.3", 7), Pack("rolling.6", 1)})});
    Start();
    Open("RollingOfferPopup");
    game->Script("store", ServiceMode::Hang);
    Pay("$0.99");
    // Five hours outlast the offer's one hour while the store has yet to answer.
    game->Suspend(5 * 3600);
    game->Wait(1);
    game->Script("store", ServiceMode::Ok);
    AwaitSale();
    EXPECT_EQ(Gold(), 600);
    EXPECT_EQ(Market().Rotation().Turn(), 1);
    // The turn has passed to the second offer, and the late purchase must not count as progress in
    // it.
    EXPECT_EQ(Market().Rotation().CurrentPack(), 0);
    EXPECT_THAT(Texts(), Contains("This offer is over"));
    // The one button left sells nothing, as no price is on show.
    EXPECT_EQ(Driver::Sight::Buttons().size(), 1);
}

TEST_F(MarketTest, WhatTheServerSendsAmissIsSkippedOrRefused) {
    Serve({Pack("gold.unlisted", 5, {{"icon", "Missing"}}), Pack("box.99", 1, {{"category", "Box"}}),
           Pack("booster.3", 1, {{"category", "Booster"}})});
    Start();
    Open("MarketPopup", {{"market", 5}});
    Market().OnPurchase("nothing");
    // The match is exact and in order: two packs are reported when the catalogue is read, then the
    // unknown id. The pack with the missing icon adds no entry.
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("box.99"), HasSubstr("booster.3"), HasSubstr("nothing")));
    EXPECT_TRUE(Market().IsFirstPurchased());

    // The unlisted pack is on the shelf without a price, and choosing it is refused.
    Choose("-");
    DismissWarning("No Purchase Made");
    Tap("SpecialButton");
    game->Wait(1);
    EXPECT_THAT(Texts(), Contains(HasSubstr("shelf is bare")));
}

TEST_F(MarketTest, AnIncompleteReplyIsUsedAsFarAsItGoesAndAskedForAgain) {
    Serve({Pack("gold.1", 5)}, {});
    Start();
    EXPECT_EQ(Market().GetMarketPackIds(MarketPackCategory::Gold).size(), 1);
    // The reply held no offers, so this one comes from the shipped catalogue.
    EXPECT_EQ(Market().CurrentOffer()->ProcessedStoreId(), Prefix + "limited.1");
    Serve({Pack("gold.1", 5), Pack("gold.2", 5)});
    // No refresh is called here. The game has to ask again by itself within this time.
    game->Wait(10);
    EXPECT_EQ(Market().GetMarketPackIds(MarketPackCategory::Gold).size(), 2);
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Market
