/*
 * Exercises currencies, energy, boosters, collectables, reward pools and boxes together, mostly
 * through CurrencyHelper, and compares the balances with the stored configuration. Balance hides
 * which system holds a currency, so tests can treat them alike. Quit moves the clock by the given
 * seconds between one run and the next, so whatever is still there afterwards was restored from
 * storage. A system fetched with Get belongs to its run and has to be fetched again after a Quit.
 */
#include "core/analytics/AnalyticsManager.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/boosters/BoosterSystem.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "economy/collection/CollectionSystem.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/energy/EnergySystem.h"
#include "economy/inventory/InventorySystem.h"
#include "economy/loot/BoxHelper.h"
#include "economy/loot/LevelRewardHelper.h"
#include "engagement/notifications/ILocalNotificationController.h"
#include "support/RulesTest.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

using enum CurrencyType;
using AnalyticsSystem::AnalyticsManager;
using AnalyticsSystem::EventFields;

class EconomyTest : public Testing::RulesTest {
protected:
    CurrencyHelper& Currency() { return Get<CurrencyHelper>(); }

    // Boosters and inventory items share the default branch, where IsBooster decides between them.
    // A currency that is neither, such as UnlimitedEnergy, has no balance to read here.
    float Balance(CurrencyType currency) {
        switch (currency) {
        case Gold:
            return Get<GoldSystem>().Amount().Value();
        case Energy:
            return Get<EnergySystem>().Amount().Value();
        case Hint:
            return Get<HintSystem>().Amount().Value();
        case Star:
            return Get<StarSystem>().Amount().Value();
        default:
            return IsBooster(currency) ? Get<BoosterSystem>().GetBoosterCount(ToBooster(currency))
                                       : Get<InventorySystem>().GetAmount(ToItem(currency));
        }
    }
};

TEST_F(EconomyTest, EverythingSurvivesARestartInItsStoredForm) {
    Get<CollectionSystem>().UnlockFirstCollectable(CollectableCategory::Case, "story_0_episode_0");
    Currency()
        .Owe({{Gold, 12.5f},
              {Hint, 2.9f},
              {Tape, 3},
              {ObjectImage, 100},
              {DoubleGain, 600},
              {DoubleGold, 600},
              {SilverCollectable, 5}},
             "Test")
        .Settle();
    Get<BoosterSystem>().ActivateBooster(BoosterType::ObjectImage);
    Quit(100);

    EXPECT_EQ(run->config.GetFloat("gold"), 12.5f);
    // Hints are stored as a whole number, so the fraction of 2.9 does not survive, while gold
    // keeps its 12.5.
    EXPECT_EQ(run->config.GetInt("hint"), 12);
    EXPECT_EQ(Balance(Tape), 3);
    EXPECT_EQ(
        run->config.GetString("inventory"),
        R"({"Cloth":0,"Hammer":0,"Iron":0,"Oil":0,"Paint":0,"Rubber":0,"Screw":0,"Tape":3,"BasicBox":0,"PremiumBox":0})");
    // An amount of a booster can mean pieces or seconds. The 600 of DoubleGain became time, with
    // Count 0 and an EndTime, while the 100 of ObjectImage below was stored as a count.
    EXPECT_THAT(
        run->config.GetString("booster"),
        ::testing::StartsWith(R"({"DoubleGain":{"Type":"DoubleGain","Count":0,"IsActive":false,"EndTime":"2030-)"));
    EXPECT_THAT(run->config.GetString("booster"),
                ::testing::HasSubstr(R"("ObjectImage":{"Type":"ObjectImage","Count":100,"IsActive":true})"));
    // Five silver collectables were owed, but the list gains one silver entry, and after that no
    // silver one is left to give.
    EXPECT_EQ(run->config.GetString("unlockedCollections"),
              R"(["story_0_episode_0_first","story_0_episode_0_silver"])");
    // Time runs on while the game is closed: 600 seconds less the 100 between the runs.
    EXPECT_EQ(Get<BoosterSystem>().GetBooster(BoosterType::DoubleGain).timeLeft.Value(), 500);
    EXPECT_EQ(Get<CurrencyModifierSystem>().GetModifier(DoubleGold)->timeLeft.Value(), 500);
    EXPECT_FALSE(Get<CollectionSystem>().CanGiveRandomCollectable(CollectableRarity::Silver));
    EXPECT_TRUE(Get<CollectionSystem>().CanGiveRandomCollectable(CollectableRarity::Gold));

    // Together with the first 100 seconds this passes the 600 that were bought, so both effects
    // have ended and the lapsed modifier is gone from storage too.
    Quit(600);
    EXPECT_FALSE(Currency().HasAmount(DoubleGold, 1));
    EXPECT_FALSE(Currency().HasAmount(DoubleGain, 1));
    EXPECT_EQ(run->config.GetString("currencyModifier"), "{}");
}

TEST_F(EconomyTest, EnergyRefillsWhilePlayingSuspendedAndClosed) {
    // An unreadable date must neither grant energy nor stop the refill: the balance starts from
    // the stored 100 and grows at the usual rate of 3 in 120 seconds.
    run->config.SetString("lastEnergyDate", "yesterday");
    run->config.SetInt("energy", 100);
    Start();
    RunFor(120);
    EXPECT_EQ(Balance(Energy), 103);

    // One jump of 240 seconds without frames, as after a suspension, has to bring both refills
    // that fell due, 6 in all.
    time.Advance(240);
    RunFrames(3);
    EXPECT_EQ(Balance(Energy), 109);

    Quit(1000);
    // 1000 seconds hold 8 full ticks of 120, which add 24 to 109. The 40 seconds left over count
    // towards the next tick, so 80 remain.
    EXPECT_EQ(Balance(Energy), 133);
    EXPECT_NEAR(Get<EnergySystem>().TimeLeft().Value(), 80, 3);

    // A clock that was set back must not take energy away or add any.
    Quit(-5000);
    EXPECT_EQ(Balance(Energy), 133);
    // A day holds 720 ticks, far more than are missing, so the refill stops at 180. Energy that is
    // given may go beyond that limit, as the 230 below shows, and then no refill is pending and
    // the stored date is empty.
    Quit(86400);
    EXPECT_EQ(Balance(Energy), 180);
    Currency().AddCurrency(Energy, 50, "Test");
    EXPECT_EQ(Balance(Energy), 230);
    EXPECT_EQ(Get<EnergySystem>().TimeLeft().Value(), EnergySystem::NoRefill);
    EXPECT_EQ(run->config.GetString("lastEnergyDate", "absent"), "");
}

TEST_F(EconomyTest, TheEnergyNotificationIsDueWhenTheRefillEnds) {
    StartWithContent();
    Get<Revizidur::NotificationSystem::ILocalNotificationController>().SetNotificationState(true);
    // The refill starts with the first spend. The second one, 30 seconds later, must not restart
    // it, so the due time is counted from this moment.
    const DateTime firstSpend = DateTime::Now();
    Currency().SpendCurrency(Energy, 15, "Test");
    RunFor(30);
    Currency().SpendCurrency(Energy, 65, "Test");
    const std::vector<Json> scheduled = Calls("notifications", "Schedule");
    ASSERT_FALSE(scheduled.empty());
    // The 80 that are missing take 27 ticks, and the delay is in whole seconds.
    const DateTime full = firstSpend.AddSeconds(27 * 120);
    EXPECT_THAT(scheduled.back().at("fireTime").get<std::string>(),
                ::testing::AnyOf(full.Format(), full.AddSeconds(-1).Format()));

    // Reading the calls also takes them off the record, so the check below sees just the
    // cancellation that the full balance causes.
    Calls("notifications", "Cancel");
    Currency().AddCurrency(Energy, 80, "Test");
    EXPECT_THAT(Calls("notifications", "Cancel"), ::testing::ElementsAre(Json{{"id", 100}}));
    EXPECT_TRUE(Calls("notifications", "Schedule").empty());
}

TEST_F(EconomyTest, AddedTimeRunsFromNowWhenTheOldHasLapsedUnnoticed) {
    for (const CurrencyType timed : {UnlimitedEnergy, ObjectImage}) {
        Currency().AddCurrency(timed, 200, "Test");
        // The clock jumps an hour with no frame run, so the lapse of the first 200 seconds has not
        // been noticed yet. The next two additions must give 400 seconds from now; added to the
        // old end, they would already be over.
        time.SetUtcNow(time.UtcNow().AddHours(1));
        Currency().AddCurrency(timed, 200, "Test");
        Currency().AddCurrency(timed, 200, "Test");
        // 1000 is more than the balance, so the spend can succeed only while energy is unlimited.
        EXPECT_EQ(Currency().SpendCurrency(Energy, 1000, "Test"), timed == UnlimitedEnergy);
        RunFor(399);
        EXPECT_TRUE(Currency().HasAmount(timed, 1));
        RunFor(2);
        EXPECT_FALSE(Currency().HasAmount(timed, 1));
    }
}

TEST_F(EconomyTest, BoostersAreSpentOnlyWhenSelectedAndLimited) {
    auto& boosters = Get<BoosterSystem>();
    Currency().AddCurrency(BoosterRandom, 1, "Test");
    EXPECT_EQ(Balance(ObjectImage) + Balance(DisableObjectName) + Balance(DoubleGain), 1);
    for (const BoosterType type : CurrencyConstants::AllBoosters()) {
        // Brings each count to exactly 1, whichever booster the random gift went to: that one gets
        // 0 more, the others 1.
        boosters.AddBooster(type, 1 - boosters.GetBoosterCount(type), "Test");
    }
    boosters.AddUnlimited(BoosterType::DoubleGain, 3600, "Test");
    boosters.ActivateBooster(BoosterType::DoubleGain);
    boosters.ActivateBooster(BoosterType::ObjectImage);
    boosters.SpendBoosters("level");
    // The repeated call must take nothing more, so the count of ObjectImage ends at 0.
    boosters.SpendBoosters("level");
    // ObjectImage was selected and pays with its only piece. DisableObjectName was not selected,
    // and DoubleGain was running on unlimited time, so both keep theirs.
    EXPECT_EQ(std::tuple(Balance(ObjectImage), Balance(DisableObjectName), Balance(DoubleGain)), std::tuple(0, 1, 1));
    EXPECT_TRUE(boosters.IsBoosterActive(BoosterType::ObjectImage));
}

TEST_F(EconomyTest, DoublersTripleGoldAndLeaveBoxesAlone) {
    Currency().AddCurrency(DoubleGold, 600, "Test");
    // The two doublers add up and do not multiply: each adds 50 to the 50 given, so gold comes to
    // 150, not 200. Cloth is raised by the booster alone, and a box by neither.
    for (const auto& [currency, balance] : {std::pair(Gold, 150), {Cloth, 100}, {BasicBox, 50}}) {
        Currency().AddCurrencyWithModifierAndBooster({BoosterType::DoubleGain}, currency, 50, "GameReward");
        EXPECT_EQ(Balance(currency), balance);
    }
}

TEST_F(EconomyTest, ADebtIsPaidOnceHoweverItEnds) {
    // The ways in which a debt can end: settled by hand, replaced by an empty one, or still open
    // when the game loses focus or quits.
    const std::function<void(Debt&)> endings[] = {
        [](Debt& debt) { debt.Settle(); },
        [](Debt& debt) { debt = {}; },
        [this](Debt&) { loop.SetFocused(false); },
        [this](Debt&) { loop.Quit(); },
    };
    for (const auto& end : endings) {
        const float before = Balance(Gold);
        Debt debt = Currency().Owe({{Gold, 10}}, "Test");
        EXPECT_EQ(Balance(Gold), before);
        end(debt);
        // Read from the configuration without running a frame: the payment has to be stored by the
        // time the ending returns.
        EXPECT_EQ(run->config.GetFloat("gold"), before + 10);
        // The debt is already paid, so settling or dropping it again must leave the balance alone.
        debt.Settle();
        debt = {};
        EXPECT_EQ(Balance(Gold), before + 10);
    }
}

TEST_F(EconomyTest, InALongRunEveryChangeAgreesWithItsEvent) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    RandomGenerator dice(7);
    const std::vector currencies = {Gold, Energy, Hint, Star, Cloth, PremiumBox};
    for (int start = 0; start < 12; ++start) {
        Start();
        std::vector<EventFields> events;
        Lifetime listening;
        Get<AnalyticsManager>().OnEvent().Subscribe(listening, [&](const std::string& name, const EventFields& fields) {
            if (name == "ResourceEvent") {
                events.push_back(fields);
            }
        });
        const auto number = [&](std::string_view field) { return std::get<double>(events.back().At(field).Get()); };
        for (int step = 0; step < 300; ++step) {
            time.Advance(dice.Range(0, 100));
            // The calendar clock drifts back and forth independently of the game's own time, as if
            // the device's clock were being changed.
            time.SetUtcNow(time.UtcNow().AddSeconds(dice.Range(-50, 50)));
            RunFrames();
            // Lets a refill that is due happen before the balance is read. Otherwise it could fall
            // into the change under test and Delta would not match. Clearing the events below
            // drops the refill's own event.
            Get<EnergySystem>().Check();
            const CurrencyType currency = dice.Pick(currencies);
            const float before = Balance(currency);
            events.clear();
            if (dice.Value() < 0.4f) {
                Currency().AddCurrency(currency, dice.Range(0, 40), "Test");
            } else if (!Currency().SpendCurrency(currency, dice.Range(-5, 60), "Test")) {
                // A refused spend must leave no trace, neither an event nor a changed balance.
                ASSERT_TRUE(events.empty());
                ASSERT_EQ(Balance(currency), before);
                continue;
            }
            ASSERT_EQ(events.size(), 1U);
            ASSERT_GE(Balance(currency), 0);
            ASSERT_EQ(number("Amount"), Balance(currency));
            ASSERT_EQ(number("Delta"), Balance(currency) - before);
        }
        const float gold = Balance(Gold);
        // The next run may begin up to 9000 seconds earlier or later, and gold must not depend on
        // it.
        Quit(dice.Range(-9000, 9000));
        ASSERT_EQ(Balance(Gold), gold);
    }
}

TEST_F(EconomyTest, APoolIsSpreadOverTheLevelsLeftAndTheLastClueEmptiesIt) {
    using Rewards = std::vector<RewardItem>;
    StartWithContent();
    Await(Levels().LoadData());
    Levels().CheckIntegrity({});
    const auto episode = Levels().GetEpisode(0, 0);
    Levels().AddEpisodeCandy(0, 0, episode.targetCandy);

    LevelRewardData data;
    StoryRewardPool& pool = data.storyRewardPool.emplace_back();
    pool.maxItems = 3;
    // Tape is multiplied by the number of episodes, so that the share of one episode is 12, like
    // the items in the episode's own pool.
    pool.rewards = {{Gold, 9000}, {Tape, 12.0f * static_cast<float>(Levels().GetStory(0)->numberOfEpisodes)}};
    pool.episodeRewardPool.emplace_back().rewards = {{Gold, 300}, {Cloth, 12}, {Iron, 12}, {Oil, 12}, {Paint, 12}};
    LevelRewardHelper helper(data, Levels());
    LevelSystem::LevelModel level;
    const auto amounts = [&] {
        std::vector<float> found;
        std::ranges::transform(helper.GetPooledRewards(level, true), std::back_inserter(found), &RewardItem::amount);
        return found;
    };
    // An ordinary level gives gold and three items, the limit set by maxItems, and takes only a
    // part of each stock: 10 of 12, and 150 of 300 gold.
    EXPECT_THAT(amounts(), ::testing::ElementsAre(150, 10, 10, 10));
    // A new fifth star brings its box on a replay as well.
    EXPECT_EQ(helper.GetRewards(level, {.isNewStar = true, .star = 5, .isReplay = true}).at(1),
              (RewardItem{PremiumBox, 1}));

    level.levelType = LevelSystem::LevelType::ClueLevel;
    level.levelId = episode.targetLevel;
    // The clue level is not held to three items and hands out all five kinds in full, the tape
    // included.
    EXPECT_THAT(amounts(), ::testing::ElementsAre(280, 12, 12, 12, 12, 12));
    // Once the rewards are recorded as given, the pool offers what is left: 300 gold less 280
    // leaves 20, and the items are used up.
    Levels().AddRewards(0, 0, helper.GetPooledRewards(level, true));
    EXPECT_EQ(helper.GetPooledRewards(level, true), (Rewards{{Gold, 20}}));
}

TEST_F(EconomyTest, TheFirstBoxesAreTheSameForEveryoneAndNoneHoldsWhatItMustNot) {
    const auto open = [this] { return Get<BoxHelper>().GetItems(ItemType::PremiumBox, {ObjectImage}); };
    const auto first = open();
    // The stored number tells which box comes next. Without it the sequence begins again, so the
    // same box must come out.
    run->config.DeleteKey("seedNumber_PremiumBox");
    EXPECT_EQ(open(), first);
    for (int box = 0; box < 500; ++box) {
        // A multiset, so that a currency held twice counts twice against the limits below.
        std::multiset<CurrencyType> held;
        for (const RewardItem& item : open()) {
            EXPECT_FALSE(IsCollectable(item.currency) || item.currency == ObjectImage || item.amount <= 0);
            held.insert(item.currency);
        }
        EXPECT_LE(held.size(), 3U);
        EXPECT_LE(held.count(Energy) + held.count(UnlimitedEnergy), 1U);
    }
    // The number stops at 5 although over 500 boxes were opened, so it does not count them all.
    EXPECT_EQ(run->config.GetInt("seedNumber_PremiumBox"), 5);
}

} // namespace

} // namespace Com::Pelvanto::Nyra::Economy
