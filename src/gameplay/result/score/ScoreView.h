#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// A running total, and the titled figure that is counted up below it and then flies into it.
class ScoreView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    /// Adds one line to the total. After a cancellation, call FinalView.
    Task<> Tween(std::string tag, float deltaScore, CancellationToken token);
    void FinalView(float totalScore);

private:
    Task<> TweenDeltaScore(float deltaScore, CancellationToken token);
    Task<> MoveDeltaScore(CancellationToken token);
    Task<> TweenScore(float deltaScore, CancellationToken token);
    void SetDeltaScore(float value);
    void SetScore(float value);

    Ref<Label> scoreText;
    Ref<Label> deltaScoreText;
    Ref<Revizidur::LanguageSystem::LanguageBase> deltaScoreTitle;
    float score = 0;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
