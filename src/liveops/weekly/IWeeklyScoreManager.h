#pragma once

#include "liveops/weekly/WeeklyModel.h"
#include "liveops/weekly/WeeklyScoreConstants.h"
#include "platform/async/Task.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

/// The points that the player has gathered this week, and their place on the weekly leaderboard.
class IWeeklyScoreManager {
public:
    virtual ~IWeeklyScoreManager() = default;

    virtual const WeeklyModel& GetWeeklyModel() const = 0;
    virtual std::string LeaderboardId() const = 0;

    /// Reads the player's rank in the background.
    virtual void RefreshRank() = 0;

    /// Adds and stores the points at once, and then posts the total. Never fails, and is safe to Forget.
    virtual Task<> AddScore(float score) = 0;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
