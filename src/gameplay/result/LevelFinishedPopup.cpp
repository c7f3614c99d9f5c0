/*
 * Adds stars and a clue to the reveal that the base class drives. The base calls Initialize as the
 * popup opens, then TweenAnimations, and FinalView if that is skipped, so a step added to
 * TweenAnimations needs its counterpart in FinalView.
 */
#include "gameplay/result/LevelFinishedPopup.h"

#include "gameplay/result/ClueView.h"
#include "gameplay/result/score/ScorePanel.h"
#include "online/leaderboards/LeaderboardConstants.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(LevelFinishedPopup)

void LevelFinishedPopup::Describe(Fields& fields) {
    LevelFinishedPopupBase::Describe(fields);
    fields.Required("clueView", clueView);
}

void LevelFinishedPopup::SetActive(bool active) {
    LevelFinishedPopupBase::SetActive(active);
    // Runs on showing as well as on hiding, whatever the flag.
    scorePanel->Stop();
}

void LevelFinishedPopup::Initialize(const PopupSystem::PopupArgs& parameters) {
    // The base goes first because it fills levelCompleteStatus, which the next two lines read.
    LevelFinishedPopupBase::Initialize(parameters);
    clueView->Initialize(levelCompleteStatus.levelModel, levelCompleteStatus.isStoryLevel);
    leaderboardId = SocialServices::LeaderboardConstants::GetStoryLeaderboardId(levelCompleteStatus.levelModel);
}

Task<> LevelFinishedPopup::TweenAnimations(CancellationToken token) {
    co_await ScoreTween(token);
    co_await StarTween(token);
    co_await RewardTween(token);
    co_await ClueTween(token);
    co_await LeaderboardTween(token);
}

void LevelFinishedPopup::FinalView() {
    LevelFinishedPopupBase::FinalView();
    scorePanel->FinalStarView();
    clueView->FinalView();
}

Task<> LevelFinishedPopup::StarTween(CancellationToken token) {
    co_await scorePanel->StarStarTween(token);
    co_await Delay(StepGap, Clock::Scaled, token);
}

Task<> LevelFinishedPopup::ClueTween(CancellationToken token) {
    // Without a clue this is an empty task, so the leaderboard follows the rewards directly.
    return clueView->HasClue() ? clueView->Tween(std::move(token)) : Task<>();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
