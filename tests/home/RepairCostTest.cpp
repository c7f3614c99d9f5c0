/*
 * Checks whether a repair can be paid for and which object of a building's level is suggested
 * next. Both questions take the player's balances through Systems(), against costs written as
 * lists of currency and amount. The fixture gives 100 gold, so the expected answers follow from
 * that one figure.
 */
#include "economy/balances/GoldSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/inventory/InventorySystem.h"
#include "home/meta/repair/MetaGameLevelModelExtensions.h"
#include "support/RulesTest.h"

namespace Com::Pelvanto::Nyra::MetaGame::MetaGameLevelModelExtensions {
namespace {

using namespace Economy;
using enum CurrencyType;
using Cost = std::vector<LevelSystem::MetaGameFixItemModel>;

/// The player holds 100 gold and nothing else.
class RepairCostTest : public Testing::RulesTest {
protected:
    // The content has to be started before the gold system can be fetched and filled.
    void SetUp() override {
        StartWithContent();
        Get<GoldSystem>().Add(100, "Test");
    }

    SystemWrapper Systems() { return {Get<GoldSystem>(), Get<StarSystem>(), Get<InventorySystem>()}; }
};

TEST_F(RepairCostTest, LinesOfOneCurrencyCountAsTheirSumAndNothingIsAlwaysAffordable) {
    // Two lines of 60 gold would each pass alone but ask for 120 together, so they fail. A line of
    // zero stars passes with no stars held.
    const std::pair<Cost, bool> cases[] = {
        {{{Gold, 100}}, true},
        {{{Gold, 101}}, false},
        {{{Gold, 50}, {Gold, 50}}, true},
        {{{Gold, 60}, {Gold, 60}}, false},
        {{{Gold, 1}, {Tape, 1}}, false},
        {{{Energy, 1}}, false},
        {{{Star, 0}}, true},
        {{}, true},
    };
    for (int index = 0; const auto& [cost, payable] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(CanPay({.fixItems = cost}, Systems()), payable);
    }
}

TEST_F(RepairCostTest, TheNextObjectIsTheNearestToBeingPaidFor) {
    // Both objects ask for the same five currencies, so there are enough equal lines to carry the
    // choice to the earlier one.
    const Cost five{{Gold, 1}, {Star, 1}, {Oil, 1}, {Tape, 1}, {Iron, 1}};
    const struct {
        const char* name;
        Cost first;
        Cost second;
        int expected;
    } cases[] = {
        {"the larger share held", {{Gold, 200}}, {{Gold, 400}}, 0},
        {"fewer lines win a tie", {{Gold, 10}, {Oil, 1}}, {{Tape, 1}}, 1},
        {"currencies that neither asks for vote for the later", {{Gold, 10}}, {{Gold, 10}}, 1},
        {"equal amounts vote for the earlier", five, five, 0},
    };
    for (const auto& [name, first, second, expected] : cases) {
        MetaGameLevelModel level{.metaGameObjects = {{.id = 0, .fixItems = first}, {.id = 1, .fixItems = second}}};
        EXPECT_EQ(GetFirstObject(level, Systems()), expected) << name;
        // Once the chosen object is complete the other must follow. The ids are 0 and 1, so 1 -
        // expected names it.
        level.completedObjects.Add(expected);
        EXPECT_EQ(GetFirstObject(level, Systems()), 1 - expected) << name;
    }
}

} // namespace
} // namespace Com::Pelvanto::Nyra::MetaGame::MetaGameLevelModelExtensions
