/*
 * Plays a result as score, rewards and leaderboard, one after the other, with no star or clue
 * step.
 */
#include "gameplay/result/LevelFinishedLeaderboardPopup.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(LevelFinishedLeaderboardPopup)

void LevelFinishedLeaderboardPopup::Initialize(const PopupSystem::PopupArgs& parameters) {
    LevelFinishedPopupBase::Initialize(parameters);
    // Set here because the base hands it to the leaderboard views once Initialize has returned.
    leaderboardId = parameters.GetOr<std::string>("leaderboardId");
}

Task<> LevelFinishedLeaderboardPopup::TweenAnimations(CancellationToken token) {
    co_await ScoreTween(token);
    co_await RewardTween(token);
    co_await LeaderboardTween(token);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
