#pragma once

#include "gameplay/scoring/LevelCompleteStatus.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::UI {
class StarScoreBar;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class ScoreView;

/// The main block of a result: counts the score and its bonuses up, fills the episode's stars, and slides aside for the
/// leaderboard. Each step has a Final call that gives its end at once.
class ScorePanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(const LevelCompleteStatus& status);

    Task<> StartScoreTween(CancellationToken token);
    /// Fails on a panel that has no stars.
    Task<> StarStarTween(CancellationToken token);
    Task<> Move(float x, CancellationToken token);

    void FinalScoreView();
    void FinalStarView();
    void FinalMove(float x);
    /// Stops the effects of the stars.
    void Stop();

private:
    float NewCandy() const;

    Ref<UI::StarScoreBar> scoreBar;
    Ref<ScoreView> scoreView;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    LevelCompleteStatus levelCompleteStatus;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
