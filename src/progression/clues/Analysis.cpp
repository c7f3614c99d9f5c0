/*
 * Keeps the state of a timed wait as text in the mini-game's gameProgress: an end date and a count
 * of speed-ups. Restart and SpeedUp both write the pair through SetWait, and EndDate and
 * SpeedUpPrice read it back, with fallbacks for values that cannot be parsed.
 */
#include "progression/clues/Analysis.h"

#include "core/config/TutorialUtility.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/TimeFormatter.h"
#include "core/util/TimeParser.h"
#include "progression/ILevelSystemController.h"

#include <charconv>
#include <cmath>

namespace Com::Pelvanto::Nyra::StoryScreens::Analysis {

using namespace LevelSystem;
using namespace Revizidur::TimeSystem;

namespace {

constexpr int TutorialMiniGameId = ILevelSystemController::GetMiniGameId(0, 0, 2);
constexpr float DefaultSpeedUpCost = 100;

template <class Number>
Number NumberOr(const MiniGameModel& analysis, std::string_view key, Number fallback) {
    const std::string text = analysis.gameProgress.ValueOr(key);
    // On failure from_chars leaves its output untouched, so the fallback survives text that is not
    // a number or does not fit the type.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

int SpeedUpCount(const MiniGameModel& analysis) {
    // At least 1, since the logarithm in SpeedUpPrice has no finite value at 0.
    return std::max(1, NumberOr(analysis, MiniGameProps::SpeedUpCount, 1));
}

void SetWait(MiniGameModel& analysis, float seconds, std::int64_t speedUpCount) {
    analysis.gameProgress[std::string(MiniGameProps::EndDate)] =
        TimeFormatter::FormatDateTime(DateTimeHelper::GetFuture(seconds));
    analysis.gameProgress[std::string(MiniGameProps::SpeedUpCount)] = std::to_string(speedUpCount);
}

} // namespace

DateTime EndDate(const MiniGameModel& analysis) {
    return TimeParser::ParseDateTime(analysis.gameProgress.ValueOr(MiniGameProps::EndDate))
        .value_or(DateTimeHelper::GetTime());
}

float SpeedUpPrice(const MiniGameModel& analysis) {
    const float cost = NumberOr(analysis, MiniGameProps::SpeedUpCost, DefaultSpeedUpCost);
    // With a cost of 100, a count of 1 gives 100, 2 gives about 130 and 10 gives 200.
    return (std::log10(static_cast<float>(SpeedUpCount(analysis))) + 1) * cost;
}

void SpeedUp(MiniGameModel& analysis) {
    // Adds in 64 bits so that the largest int cannot overflow. The status stays as it was.
    SetWait(analysis, 0, std::int64_t{SpeedUpCount(analysis)} + 1);
}

bool HasSpeedUpTutorial(const MiniGameModel& miniGame) {
    const bool isUnderWay =
        miniGame.miniGameStatus == MiniGameStatus::Waiting || miniGame.miniGameStatus == MiniGameStatus::CanCollect;
    return miniGame.miniGameId == TutorialMiniGameId && isUnderWay && Util::TutorialUtility::ShowTutorials() &&
           !miniGame.IsSet(MiniGameProps::TutorialCompleted);
}

void Restart(MiniGameModel& analysis) {
    const MiniGamePropertyModel* duration = analysis.FindProperty(MiniGameProps::Duration);
    // A count of 1 brings the price back to the plain cost. Without a duration the wait ends at
    // once.
    SetWait(analysis, duration != nullptr ? duration->FloatValue() : 0, 1);
    analysis.miniGameStatus = MiniGameStatus::Waiting;
}

} // namespace Com::Pelvanto::Nyra::StoryScreens::Analysis
