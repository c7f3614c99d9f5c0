/*
 * Lets a leaderboard panel read its score pages from one chosen version. Initialize keeps the
 * version id, and GetScores consults it for each page.
 */
#include "online/leaderboards/views/DailyChallengeLeaderboardPanel.h"

#include "online/leaderboards/IPlxLeaderboardController.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

NYRA_COMPONENT(DailyChallengeLeaderboardPanel)

void DailyChallengeLeaderboardPanel::Initialize(std::string leaderboardId, std::string versionId) {
    // Stored before the base is initialised, since that may already ask for scores.
    this->versionId = std::move(versionId);
    LeaderboardPanel::Initialize(std::move(leaderboardId));
}

Task<std::optional<ScorePage>> DailyChallengeLeaderboardPanel::GetScores(std::string leaderboardId, int limit,
                                                                         int offset) {
    if (versionId.empty()) {
        return LeaderboardPanel::GetScores(std::move(leaderboardId), limit, offset);
    }
    // The id is passed as a copy, not moved, because the next page needs it again.
    return plxLeaderboardController->GetVersionScores(std::move(leaderboardId), versionId, limit, offset);
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
