/*
 * Keeps a login streak in the saved settings and derives from the date of the last collection
 * whether a reward is open. Check runs once, in the constructor, and sets the day and the
 * collected flag. OpenDailyPopup hands both to the popup, and Collected moves the streak on and
 * saves it.
 */
#include "economy/daily/DailyRewardManager.h"

#include "core/config/ConfigManager.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/TimeParser.h"
#include "core/util/TimeUtility.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace Revizidur::PopupSystem;
using namespace Revizidur::TimeSystem;
using namespace Util::Constants::PreferencesConstants;
using Util::TimeUtility;
using Util::Config::ConfigManager;

namespace {

constexpr int WeeklyScore = 50;

} // namespace

DailyRewardManager::DailyRewardManager(IPopupController& popupController, const DailyRewardData& dailyRewardData)
    : popupController(popupController), dailyRewardData(dailyRewardData) {
    Check();
}

void DailyRewardManager::Collected() {
    ++currentDay;
    ConfigManager::Get().SetString(DailyLastDatePrefs, TimeUtility::GetDefaultDateTime(true));
    ConfigManager::Get().SetInt(CurrentDayPrefs, currentDay);
    isCollected.Set(true);
    onWeeklyScore.Publish(WeeklyScore);
}

Task<> DailyRewardManager::OpenDailyPopup() {
    const PopupArgs args = {
        {"currentDay", currentDay},
        {"dailyRewardPack", dailyRewardData.dailyPacks.at(currentDay % DailyRewardData::DaysInWeek)},
        {"isCollected", isCollected.Value()},
    };
    co_await PopupQueueExtension::AddPopupToOpenQueue(popupController, "DailyRewardPopup", args, 0);
}

void DailyRewardManager::Check() {
    ConfigManager& config = ConfigManager::Get();
    const auto last = TimeParser::ParseDateTime(config.GetString(DailyLastDatePrefs), TimeUtility::OldDateTimeFormat);
    // The time of day of the last collection is dropped. After one on Monday, the reward opens
    // just past 00:00:01 on Tuesday (days above 1), and just past 00:00:01 on Wednesday (days
    // above 2) the streak restarts. Without a readable date, the 2020 default restarts it too.
    const DateTime dayStart = last.value_or(DateTime(2020, 1, 1)).Date().AddSeconds(1);
    const double days = (DateTimeHelper::GetTime() - dayStart).TotalDays();
    if (days > 2) {
        config.SetInt(CurrentDayPrefs, 0);
    }
    // A negative saved day would give a negative index into the packs.
    currentDay = std::max(config.GetInt(CurrentDayPrefs), 0);
    isCollected.Set(days <= 1);
}

} // namespace Com::Pelvanto::Nyra::Economy
