/*
 * Keeps the player's weekly score and rank, and exchanges them with the leaderboard. An award
 * first checks the week, then changes and saves the model, and then posts the new total; TakeRank
 * stores the rank that comes back. The score and rank are stored as one JSON record, and the end
 * of the week under a key of its own.
 */
#include "liveops/weekly/WeeklyScoreManager.h"

#include "core/config/StoredJson.h"
#include "core/util/ProjectConstants.h"
#include "core/util/TimeParser.h"
#include "core/util/TimeUtility.h"
#include "economy/daily/DailyRewardManager.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "online/leaderboards/LeaderboardConstants.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using namespace Util::Config;
using namespace Util::Constants::PreferencesConstants;
using namespace WeeklyScoreConstants;

namespace {

constexpr int StartingRank = 199;
constexpr int DaysInWeek = 7;

std::optional<DateTime> LoadDay(std::string_view key) {
    return Revizidur::TimeSystem::TimeParser::ParseDateTime(ConfigManager::Get().GetString(key),
                                                            Util::TimeUtility::DateFormat);
}

void SaveDay(std::string_view key, DateTime day) {
    ConfigManager::Get().SetString(key, day.Format(Util::TimeUtility::DateFormat));
}

} // namespace

WeeklyScoreManager::WeeklyScoreManager(Revizidur::Plx::Leaderboard::IPlxLeaderboardController& leaderboardController,
                                       const Economy::DailyRewardManager& dailyRewardManager)
    : leaderboardController(leaderboardController) {
    // Loaded before the subscriptions, so that an award adds to the stored total and not to an
    // empty model.
    LoadWeeklyModel();
    dailyRewardManager.OnWeeklyScore().Subscribe(*this,
                                                 [this](int points) { AddScore(static_cast<float>(points)).Forget(); });
    leaderboardController.IsInitialized().Subscribe(*this, [this](bool isInitialized) {
        if (isInitialized) {
            Initialize().Forget();
        }
    });
}

std::string WeeklyScoreManager::LeaderboardId() const {
    return SocialServices::LeaderboardConstants::GetLeaderboardId(
        Util::Constants::ProjectConstants::WeeklyLeaderboardId);
}

void WeeklyScoreManager::RefreshRank() {
    TakeRank(leaderboardController.GetPlayerScore(LeaderboardId())).Forget();
}

Task<> WeeklyScoreManager::AddScore(float score) {
    // Comes before the addition, so that points earned after the week has turned count towards the
    // new week.
    CheckWeek();
    weeklyModel.score += score;
    Save();
    // Posts the total and not the points: with 100 stored, an award of 200 posts 300, which also
    // makes up for a post that failed.
    return TakeRank(leaderboardController.AddScore(LeaderboardId(), weeklyModel.score));
}

DateTime WeeklyScoreManager::GetNextMonday(DateTime time) {
    // Counts from Monday as 0 to Sunday as 6. A Wednesday gives (3 + 6) % 7 = 2, so 5 days are
    // added; a Monday gives 0, so the result is a full 7 days on.
    const int daysSinceMonday = (time.DayOfWeek() + DaysInWeek - 1) % DaysInWeek;
    return time.Date().AddDays(DaysInWeek - daysSinceMonday);
}

void WeeklyScoreManager::LoadWeeklyModel() {
    weeklyModel = StoredJson::Load<WeeklyModel>(WeeklyPref).value_or(WeeklyModel{.rank = StartingRank});
    // A record that names no week is taken for this week's.
    weeklyModel.endDate = LoadDay(WeeklyEndDatePref).value_or(GetNextMonday(DateTime::UtcNow()));
    CheckWeek();
    Save();
}

void WeeklyScoreManager::CheckWeek() {
    const DateTime endDate = GetNextMonday(DateTime::UtcNow());
    if (weeklyModel.endDate != endDate) {
        weeklyModel = {.rank = StartingRank, .endDate = endDate};
    }
}

void WeeklyScoreManager::Save() const {
    StoredJson::Save(WeeklyPref, weeklyModel);
    SaveDay(WeeklyEndDatePref, weeklyModel.endDate);
}

Task<> WeeklyScoreManager::Initialize() {
    // Adding 0 posts the stored total, and waits for the answer before any daily bonus is posted.
    co_await AddScore(0);
    CheckOpenStatus();
}

void WeeklyScoreManager::CheckOpenStatus() {
    const DateTime today = DateTime::Now().Date();
    // The bonus goes by the local day, though weeks turn in UTC. No stored day also differs from
    // today, so the first start earns it.
    if (LoadDay(WeeklyLastDatePref) != today) {
        // Stored before the award, so that another initialization on the same day adds nothing.
        SaveDay(WeeklyLastDatePref, today);
        AddScore(OpenGameScore).Forget();
    }
}

Task<> WeeklyScoreManager::TakeRank(Task<std::optional<ScoreEntry>> request) {
    try {
        // An answer without an entry leaves the last known rank in place.
        if (const auto entry = co_await request) {
            weeklyModel.rank = entry->rank;
            Save();
        }
    } catch (const std::exception& failure) {
        // Playing offline is no fault, and the next post carries the whole total.
        PelvantoLogger::LogWarning(failure.what());
    }
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
