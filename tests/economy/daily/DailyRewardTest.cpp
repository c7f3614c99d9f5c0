/*
 * Checks from the stored date whether the daily reward is open and which day of the streak it
 * pays. The clock stands at half past midnight, so the cases can tell a change of date from hours
 * passed. Each case begins a new run, which has to be given its bindings and stored values before
 * the manager is fetched.
 */
#include "economy/daily/DailyRewardManager.h"
#include "platform/scene/World.h"
#include "support/RulesTest.h"
#include "ui/popups/PopupController.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

class DailyRewardTest : public Testing::RulesTest {
protected:
    // Ends the run while world and noServices still exist. Left to the base class, it would end
    // after these members were destroyed.
    ~DailyRewardTest() override { run.reset(); }

    Container noServices;
    World world{noServices};
};

TEST_F(DailyRewardTest, TheStreakFollowsTheCalendar) {
    struct Case {
        const char* lastCollected;
        bool isOpen;
        int day;
    };
    time.SetUtcNow(DateTime(2030, 1, 7, 0, 30).ToUtc());
    // A reward taken 31 minutes ago but yesterday opens the next one, and one taken 20 minutes ago
    // today does not. A skipped day or an unreadable date starts again from 0, and a date in the
    // future keeps the reward closed.
    for (const Case& given : {Case{"07/01/2030 00:10:00", false, 3},
                              {"06/01/2030 23:59:00", true, 3},
                              {"05/01/2030 23:59:00", true, 0},
                              {"09/01/2030 10:00:00", false, 3},
                              {"unreadable", true, 0}}) {
        SCOPED_TRACE(given.lastCollected);
        Quit();
        run->container.Bind<Revizidur::PopupSystem::PopupController, Revizidur::PopupSystem::IPopupController>();
        EconomyInstaller::InstallDailyReward(run->container);
        run->config.SetString("lastDailyDate", given.lastCollected);
        run->config.SetInt("currentDay", 3);
        EXPECT_EQ(Get<DailyRewardManager>().IsCollected().Value(), !given.isOpen);
        Get<DailyRewardManager>().Collected();
        EXPECT_EQ(run->config.GetInt("currentDay"), given.day + 1);
        EXPECT_EQ(run->config.GetString("lastDailyDate"), "07/01/2030 00:30:00");
    }
}

} // namespace

} // namespace Com::Pelvanto::Nyra::Economy
