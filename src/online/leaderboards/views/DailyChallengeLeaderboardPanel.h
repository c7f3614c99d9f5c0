#pragma once

#include "online/leaderboards/views/LeaderboardPanel.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

/// A leaderboard that resets, as it stands or as one of its closed versions ended.
class DailyChallengeLeaderboardPanel final : public LeaderboardPanel {
public:
    /// An empty `versionId` is the current version.
    void Initialize(std::string leaderboardId, std::string versionId);

private:
    Task<std::optional<ScorePage>> GetScores(std::string leaderboardId, int limit, int offset) override;

    std::string versionId;
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
