/*
 * Checks how the catalogue decides whether a pack is hidden, offered, on sale or waiting, and how
 * much time it has left. Tests put in one pack with Stock, change the preferences, the clock or
 * the player's profile, and read the result through State and SecondsLeft. The catalogue and the
 * test share one MarketPrefs, so a purchase written there counts from the next Process. Loading
 * the preferences from damaged or older settings is covered too.
 */
#include "market/catalogue/PackCatalogue.h"

#include "core/config/AdsUtility.h"
#include "market/catalogue/MarketPrefs.h"
#include "market/catalogue/PackIds.h"
#include "market/targeting/UserAttributesData.h"
#include "support/StoreTest.h"

namespace Com::Pelvanto::Nyra::Market {
namespace {

using enum PackState;

class PackCatalogueTest : public Testing::StoreTest {
protected:
    /// Makes the catalogue one pack, "a", with these members.
    void Stock(const std::string& members) {
        catalogue.Replace({Revizidur::JsonHelper::JsonExtensions::ParseJson<MarketPackModel>(R"({"storeId": "a", )" +
                                                                                             members + "}")});
        // The states are worked out by Process, so a pack has to go through it after Replace
        // before State means anything.
        catalogue.Process();
    }

    void Buy() {
        prefs.purchases.emplace_back("a");
        // The date is written as text in this pattern, from which the catalogue later counts the
        // cooldown.
        prefs.purchaseDates["a"] = DateTime::Now().Format("yyyy-MM-dd HH:mm:ss");
        catalogue.Process();
    }

    void Pass(double seconds) {
        // Moves the clock in one jump, then runs frames so that countdowns which are now over can
        // react.
        time.Advance(seconds);
        RunFrames();
    }

    PackState State() const { return catalogue.Find("a")->packState; }

    /// -1 without a countdown.
    double SecondsLeft() const {
        const auto* left = catalogue.Find("a")->CalculatedTimeLeft();
        // The countdown is in milliseconds, like the times in the packs' JSON.
        return left ? static_cast<double>(left->Value()) / 1000 : -1;
    }

    MarketPrefs prefs;
    // Stays below prefs, which it is built from. The callback makes it process itself again when
    // it asks for that.
    PackCatalogue catalogue{prefs, [this] { catalogue.Process(); }};
};

TEST_F(PackCatalogueTest, HidesWhatIsNotForSale) {
    // Ads are already removed and "a" already bought, which gives the no-ads pack and the pack
    // that sells once their reason to be hidden.
    Util::AdsUtility::SetHasNoAds(true);
    prefs.purchases = {"a"};
    for (const char* members : {R"("isActive": false)", R"("isAvailable": false)", R"("canBuyMoreThanOnce": false)",
                                R"("useServerTime": true)", R"("conditionStr": "hint>0")",
                                R"("marketPackType": 1, "marketItems": [{"currency": "NoAd", "amount": 1}])"}) {
        Stock(members);
        EXPECT_EQ(State(), None) << members;
    }
}

TEST_F(PackCatalogueTest, ASaleWindowKeepsTimeAndResumesFromItsDate) {
    Stock(R"("timeLeft": 3600000)");
    RunFor(100);
    EXPECT_NEAR(SecondsLeft(), 3500, 0.01);
    EXPECT_TRUE(catalogue.HasLimitedPromotion().Value());

    // Reloaded as after a restart. The same pack has 3500 seconds left and not a fresh 3600, as
    // its window runs from the saved date.
    prefs = MarketPrefs::Load();
    Stock(R"("timeLeft": 3600000)");
    EXPECT_NEAR(SecondsLeft(), 3500, 0.01);
    Pass(3500);
    EXPECT_EQ(State(), None);
    EXPECT_FALSE(catalogue.HasLimitedPromotion().Value());
}

TEST_F(PackCatalogueTest, ACooldownEndsWithoutLeavingACountdown) {
    Stock(R"("resetTime": 600000)");
    Buy();
    Pass(240);
    EXPECT_EQ(State(), Waiting);
    // 600 seconds of cooldown less the 240 that have passed.
    EXPECT_NEAR(SecondsLeft(), 360, 0.1);
    Pass(360);
    EXPECT_EQ(State(), CanBuy);
    EXPECT_EQ(SecondsLeft(), -1);
    EXPECT_TRUE(prefs.purchaseDates.empty());
}

TEST_F(PackCatalogueTest, AResettingPackStaysAwayUntilAfterItsWindowAndItsRest) {
    // The window lasts 100 seconds and the rest 50. At 60 and 120 seconds the pack is still away;
    // at 180 it is past 150 and back on sale.
    Stock(R"("timeLeft": 100000, "resetTime": 50000)");
    Buy();
    for (const PackState expected : {None, None, CanBuy}) {
        Pass(60);
        catalogue.Process();
        EXPECT_EQ(State(), expected);
    }
}

TEST_F(PackCatalogueTest, AnOfferedPackRunsFromItsStartAndCanThenBeOfferedAgain) {
    Stock(R"("waitForOffer": true, "timeLeft": 60000)");
    // The 60 seconds of sale do not run while the pack waits to be offered; they begin with
    // StartPack.
    Pass(1000);
    EXPECT_EQ(State(), CanOffer);
    catalogue.StartPack("a");
    Pass(30);
    EXPECT_EQ(State(), CanBuy);
    EXPECT_NEAR(SecondsLeft(), 30, 0.1);
    Pass(30);
    EXPECT_EQ(State(), CanOffer);
}

TEST_F(PackCatalogueTest, FollowsTheProfile) {
    Stock(R"("conditionStr": "hint>0")");
    for (const int hints : {1, 0}) {
        // Going to one hint and back to none changes whether the condition holds, which Target
        // reports as true. The empty profile after the loop changes nothing.
        EXPECT_TRUE(catalogue.Target({.hint = hints}));
        catalogue.Process();
        EXPECT_EQ(State(), hints > 0 ? CanBuy : None);
    }
    EXPECT_FALSE(catalogue.Target({}));
}

TEST_F(PackCatalogueTest, WhatCannotBeReadCountsAsAbsent) {
    // With an unreadable due date the window starts afresh, at its full 60 seconds.
    prefs.offerDueDates["a"] = "soon";
    Stock(R"("timeLeft": 60000)");
    EXPECT_EQ(SecondsLeft(), 60);

    config->SetString("marketPrefs", "{broken");
    // The old comma list moves into the purchases of marketPrefs without its empty entry, and its
    // own key is left blank. The broken JSON costs one error and gives way to defaults.
    config->SetString("purchasedItems", "x,,y");
    MarketPrefs::Load();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(config->GetString("purchasedItems"), "");
    EXPECT_EQ(config->GetString("marketPrefs"),
              R"({"nonConsumableItems":[],"purchases":["x","y"],"realPurchases":[],"purchaseDates":{},)"
              R"("offerDueDates":{},"satisfiedPacks":[],"offerIndex":0,"currentOfferData":{}})");
}

TEST(PackIdsTest, ReadsBoxNumbers) {
    EXPECT_EQ(PackIds::BoxNumber("com.pelvanto.nyra.box.1.test"), 1);
    // The number must be plain digits up to the next dot or the end, so a sign or a trailing
    // letter gives no number.
    EXPECT_EQ(PackIds::BoxNumber("com.pelvanto.nyra.box.-1"), std::nullopt);
    EXPECT_EQ(PackIds::BoxNumber("com.pelvanto.nyra.box.2x"), std::nullopt);
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Market
