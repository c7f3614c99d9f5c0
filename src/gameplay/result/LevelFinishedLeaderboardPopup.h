#pragma once

#include "gameplay/result/LevelFinishedPopupBase.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// The result of a daily challenge, beside the leaderboard that its "leaderboardId" names.
class LevelFinishedLeaderboardPopup final : public LevelFinishedPopupBase {
private:
    void Initialize(const PopupSystem::PopupArgs& parameters) override;
    Task<> TweenAnimations(CancellationToken token) override;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
