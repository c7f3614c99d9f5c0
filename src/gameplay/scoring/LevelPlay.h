#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// The tally of one play: its clock, score, combo, taps and hints.
class LevelPlay {
public:
    static constexpr float NoCombo = -1;

    /// Lets `seconds` of play pass, which may close the combo window.
    void Advance(float seconds);
    /// So that the time spent in a tutorial does not count.
    void RestartClock() { playTime = prevObjectTime = 0; }

    /// Scores a find, lengthens the combo and opens its window afresh.
    void AddFind(int point);
    void AddMiss() { ++wrongClick; }
    void AddHint() { ++hintsUsed; }
    void EndCombo();

    /// From finds and combos, without the bonuses.
    float Score() const { return score; }
    int CorrectClick() const { return correctClick; }
    int WrongClick() const { return wrongClick; }
    int HintsUsed() const { return hintsUsed; }
    float PlayTime() const { return playTime; }
    float TimeSinceFind() const { return playTime - prevObjectTime; }

    /// The finds in the running chain.
    const Observable<int>& Combo() const { return combo; }
    /// The seconds left in which a find lengthens the chain, or NoCombo.
    const Observable<float>& ComboTime() const { return comboTime; }

private:
    float score = 0;
    int correctClick = 0;
    int wrongClick = 0;
    int hintsUsed = 0;
    float playTime = 0;
    float prevObjectTime = 0;
    Observable<int> combo{0};
    Observable<float> comboTime{NoCombo};
};

} // namespace Com::Pelvanto::Nyra::Gameplay
