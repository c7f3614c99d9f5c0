/*
 * Plays out a finished level from its own copy of the status: the score and bonuses go through
 * scoreView, the candy through scoreBar, and the panel's node slides by itself. Initialize must
 * come first, because the later steps read that copy. The steps do not start one another, so their
 * order is up to the caller.
 */
#include "gameplay/result/score/ScorePanel.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "gameplay/result/score/ScoreView.h"
#include "platform/async/Finally.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "ui/bars/StarScoreBar.h"

#include <stdexcept>

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float MoveTweenTime = 0.2F;
constexpr double LineGap = 0.2;
constexpr float CountingVolume = 0.2F;

} // namespace

NYRA_COMPONENT(ScorePanel)

void ScorePanel::Describe(Fields& fields) {
    fields.Optional("scoreBar", scoreBar);
    fields.Required("scoreView", scoreView);
}

void ScorePanel::Inject(Container& services) {
    services.Fill(soundController);
}

void ScorePanel::Initialize(const LevelCompleteStatus& status) {
    levelCompleteStatus = status;
    if (scoreBar) {
        scoreBar->Initialize(status.targetCandy, static_cast<float>(status.prevCandy));
    }
    scoreView->Initialize();
    // Puts the panel back at x 0, undoing a slide from an earlier result.
    FinalMove(0);
}

Task<> ScorePanel::StartScoreTween(CancellationToken token) {
    const auto counting =
        co_await soundController->PlayAndGetSource({SoundSystem::Sounds::Score, true, CountingVolume}, token);
    // A local of the coroutine, so the sound stops on each way out, including a count that is
    // cancelled or fails.
    const Finally silence([counting] { counting.Stop(); });

    co_await scoreView->Tween("score", levelCompleteStatus.score, token);
    // The same order in which TotalScore() adds them. With a score of 100 and bonuses of 20, 15
    // and 10, the total goes to 100, 120, 135 and 145. A bonus of 0 still gets its line.
    const std::array<std::pair<const char*, float>, 3> bonuses{{{"timeBonus", levelCompleteStatus.timeBonus},
                                                                {"accuracyBonus", levelCompleteStatus.accuracyBonus},
                                                                {"hintBonus", levelCompleteStatus.hintBonus}}};
    for (const auto& [tag, bonus] : bonuses) {
        // The pause comes before each bonus, so none follows the last one.
        co_await Delay(LineGap, Clock::Scaled, token);
        co_await scoreView->Tween(tag, bonus, token);
    }
}

Task<> ScorePanel::StarStarTween(CancellationToken token) {
    if (!scoreBar) {
        throw std::logic_error("scoreBar is null");
    }
    co_await scoreBar->Tween(static_cast<float>(levelCompleteStatus.prevCandy), NewCandy(), token);
}

Task<> ScorePanel::Move(float x, CancellationToken token) {
    return Tweens::AnchorMoveX(GetNode(), x, MoveTweenTime).AsTask(std::move(token));
}

void ScorePanel::FinalScoreView() {
    // Sets the whole sum instead of adding what is left, so it fits a count broken off at any
    // point.
    scoreView->FinalView(levelCompleteStatus.TotalScore());
}

void ScorePanel::FinalStarView() {
    scoreBar->FinalView(NewCandy());
}

void ScorePanel::FinalMove(float x) {
    GetNode().SetAnchoredX(x);
}

void ScorePanel::Stop() {
    scoreBar->Stop();
}

// The episode's candy with this play included: 12 before and 3 earned give 15.
float ScorePanel::NewCandy() const {
    return static_cast<float>(levelCompleteStatus.prevCandy + levelCompleteStatus.totalCandy);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
