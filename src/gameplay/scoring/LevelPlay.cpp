/*
 * Tallies a play, with the clock and the combo window tied together: Advance runs the window down
 * and closes it, and AddFind opens it again.
 */
#include "gameplay/scoring/LevelPlay.h"

#include "core/util/ProjectConstants.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace ProjectConstants = Util::Constants::ProjectConstants;

void LevelPlay::Advance(float seconds) {
    playTime += seconds;
    // Without a chain, comboTime has to stay at NoCombo and not count on below it.
    if (combo.Value() == 0) {
        return;
    }
    comboTime.Set(comboTime.Value() - seconds);
    if (comboTime.Value() <= 0) {
        EndCombo();
    }
}

void LevelPlay::AddFind(int point) {
    ++correctClick;
    prevObjectTime = playTime;
    // Reads the combo before this find joins it, so the first find of a chain scores its plain
    // points.
    score += static_cast<float>(point * combo.Value()) * ProjectConstants::ComboMultiplier + static_cast<float>(point);
    combo.Set(combo.Value() + 1);
    comboTime.Set(ProjectConstants::ComboTime);
}

void LevelPlay::EndCombo() {
    combo.Set(0);
    comboTime.Set(NoCombo);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
