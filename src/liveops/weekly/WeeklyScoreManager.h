#pragma once

#include "liveops/weekly/IWeeklyScoreManager.h"
#include "platform/services/games/Scores.h"

namespace Revizidur::Plx::Leaderboard {
class IPlxLeaderboardController;
}

namespace Com::Pelvanto::Nyra::Economy {
class DailyRewardManager;
}

namespace Com::Pelvanto::Nyra::LiveSystem {

/// Keeps the weekly total in the save store, and posts it after every award and whenever the leaderboards come up.
/// The first start or award of a new week begins again from zero.
class WeeklyScoreManager final : public IWeeklyScoreManager, public Owner {
public:
    WeeklyScoreManager(Revizidur::Plx::Leaderboard::IPlxLeaderboardController& leaderboardController,
                       const Economy::DailyRewardManager& dailyRewardManager);

    const WeeklyModel& GetWeeklyModel() const override { return weeklyModel; }
    std::string LeaderboardId() const override;
    void RefreshRank() override;
    Task<> AddScore(float score) override;

    /// The start of the first Monday after the day of `time`.
    static DateTime GetNextMonday(DateTime time);

private:
    void LoadWeeklyModel();
    void CheckWeek();
    void Save() const;
    Task<> Initialize();
    void CheckOpenStatus();
    Task<> TakeRank(Task<std::optional<ScoreEntry>> request);

    Revizidur::Plx::Leaderboard::IPlxLeaderboardController& leaderboardController;
    WeeklyModel weeklyModel;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
