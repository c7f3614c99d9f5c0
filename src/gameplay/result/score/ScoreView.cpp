/*
 * Adds figures one at a time to a running total. Tween counts a figure up from 0, then sends it
 * into the total while the total rises by the same amount. `score` carries the sum from one line
 * to the next, so a Tween has to end before another starts. FinalView skips all this by setting
 * the total outright.
 */
#include "gameplay/result/score/ScoreView.h"

#include "content/language/LanguageBase.h"
#include "content/language/NumberExtension.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using LanguageSystem::NumberExtension::FormatFloat;

namespace {

constexpr float DeltaScoreTweenTime = 0.4F;
constexpr float ScoreTweenTime = 0.4F;
constexpr float MoveTweenTime = 0.3F;
/// Half way through the flight the figure starts to fade, and the total to follow it.
constexpr float HalfFlight = MoveTweenTime / 2;
constexpr float ArrivalAlpha = 0.1F;
constexpr float ArrivalScale = 0.7F;
constexpr Vec2 DeltaScorePosition{0, -85};
constexpr Color DeltaScoreColor{0.5450981F, 0.3647059F, 0.2392157F, 1};

} // namespace

NYRA_COMPONENT(ScoreView)

void ScoreView::Describe(Fields& fields) {
    fields.Required("scoreText", scoreText);
    fields.Required("deltaScoreText", deltaScoreText);
    fields.Required("deltaScoreTitle", deltaScoreTitle);
}

void ScoreView::Initialize() {
    FinalView(0);
}

Task<> ScoreView::Tween(std::string tag, float deltaScore, CancellationToken token) {
    deltaScoreTitle->SetTag(tag);
    deltaScoreTitle->SetActive(true);
    deltaScoreText->SetActive(true);
    co_await TweenDeltaScore(deltaScore, token);
    // The title does not fly, so it goes before the figure sets off.
    deltaScoreTitle->SetActive(false);
    // Both start together: the figure flies for 0.3 s, while the total waits 0.15 s and then
    // counts for 0.4 s, so this step lasts about 0.55 s.
    co_await WhenAll(MoveDeltaScore(token), TweenScore(deltaScore, token));
}

void ScoreView::FinalView(float totalScore) {
    // A cancelled count leaves `score` at a value in between, so the total is replaced and not
    // added to.
    SetScore(totalScore);
    deltaScoreTitle->SetActive(false);
    deltaScoreText->SetActive(false);
}

Task<> ScoreView::TweenDeltaScore(float deltaScore, CancellationToken token) {
    // The previous flight left the figure moved, shrunk to 0.7 and faded to 0.1, so place, size
    // and colour are all put back before it counts again.
    deltaScoreText->GetNode().SetAnchoredPosition(DeltaScorePosition);
    deltaScoreText->GetNode().SetLocalScale(1);
    deltaScoreText->SetColor(DeltaScoreColor);
    SetDeltaScore(0);
    return Tweens::Number(*this, 0, deltaScore, DeltaScoreTweenTime, [this](float value) { SetDeltaScore(value); })
        .AsTask(std::move(token));
}

Task<> ScoreView::MoveDeltaScore(CancellationToken token) {
    Node& figure = deltaScoreText->GetNode();
    // The fade begins at 0.15 s and lasts 0.15 s, so it ends together with the move and the
    // shrinking.
    co_await Sequence(*this)
        .Append(Tweens::Move(figure, scoreText->GetNode().Position(), MoveTweenTime))
        .Join(Tweens::Scale(figure, ArrivalScale, MoveTweenTime))
        .Insert(HalfFlight, Tweens::Fade(*deltaScoreText, ArrivalAlpha, HalfFlight))
        .AsTask(token);
    // At an alpha of 0.1 the figure would still show faintly over the total.
    figure.SetActive(false);
}

Task<> ScoreView::TweenScore(float deltaScore, CancellationToken token) {
    // Both ends are worked out before SetScore changes `score`: a total of 100 and a figure of 20
    // count from 100 to 120.
    return Tweens::Number(*this, score, score + deltaScore, ScoreTweenTime, [this](float value) { SetScore(value); })
        .SetDelay(HalfFlight)
        .AsTask(std::move(token));
}

void ScoreView::SetDeltaScore(float value) {
    deltaScoreText->SetText("+" + FormatFloat(value, 0));
}

void ScoreView::SetScore(float value) {
    // Keeps the value itself, so the next line adds to the exact total and not to the formatted
    // one.
    score = value;
    scoreText->SetText(FormatFloat(value, 0));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
