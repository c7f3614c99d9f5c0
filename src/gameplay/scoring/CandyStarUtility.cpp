/*
 * Turns a play's figures into points, points into candy, and an episode's candy into stars. The
 * bonuses are shares of maxScore, and the candy range scales with it too, so they grow together.
 * The functions keep no state and can be called in any order.
 */
#include "gameplay/scoring/CandyStarUtility.h"

#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace Com::Pelvanto::Nyra::CandyStarUtility {

namespace {

constexpr float AccuracyMultiplier = 0.2F;
constexpr float HintMultiplier = 0.2F;
constexpr float TimeBonusMultiplier = 0.5F;
constexpr float MinTimeBonus = 0.1F;
constexpr float MaxTimeBonus = 0.6F;
constexpr float MinScoreValue = 1.3F;
constexpr float MaxScoreValue = 2.0F;
/// What an unbroken combo adds to the best score for each object after the first.
constexpr float ComboShare = 0.08F;
/// 0.6 x 50 comes out slightly above 30, and 30 candy must still reach it.
constexpr float StarTolerance = 0.01F;

} // namespace

// With a maxScore of 100, 8 right taps and 2 wrong ones give 100 x 0.2 x 8 / 10 = 16.
float GetAccuracyBonus(float maxScore, int correctClick, int wrongClick) {
    return maxScore * AccuracyMultiplier * static_cast<float>(correctClick) /
           static_cast<float>(correctClick + wrongClick);
}

float GetHintBonus(float maxScore, int hintsUsed) {
    // For a maxScore of 100, no hint or one gives 20, and two give 10.
    return maxScore * HintMultiplier / static_cast<float>(std::max(hintsUsed, 1));
}

float GetTimeBonus(float maxScore, float levelTime, float playTime) {
    // A playTime of 0 gets the cap, which avoids dividing by it. With 60 s allotted, 60 s taken
    // give 0.5, 30 s would give 1.0 and are cut to 0.6, and a very slow play keeps 0.1.
    const float ratio = playTime == 0 ? MaxTimeBonus : levelTime / playTime * TimeBonusMultiplier;
    return std::clamp(ratio, MinTimeBonus, MaxTimeBonus) * maxScore;
}

int ScoreToCandy(float maxScore, float totalScore, int numberOfObjects, int minCandy) {
    const auto objects = static_cast<float>(numberOfObjects);
    // For 10 objects and a maxScore of 100, low is 112 and high is 272. A total of 200 gives 88 /
    // 160 x 10 + 1 = 6.5, so 6 candy. Because of the added 1, the full 10 is reached at 256,
    // before high.
    const float low = (HintMultiplier / objects - HintMultiplier + MinScoreValue) * maxScore;
    const float high = ((objects - 1) * ComboShare + MaxScoreValue) * maxScore;
    const float earned = std::floor((totalScore - low) / (high - low) * MaxCandy + 1);
    // A level without points has no range to be measured against.
    const int candy = std::isfinite(earned) ? ToInt(earned) : 0;
    return std::max(std::min(candy, MaxCandy), minCandy);
}

std::array<float, EpisodeStars> GetEpisodeStarScores(int targetCandy) {
    auto scores = EpisodeStarMultipliers;
    for (float& score : scores) {
        score *= static_cast<float>(targetCandy);
    }
    return scores;
}

// A target of 50 puts the stars at 10, 20, 30, 40 and 50, so 30 candy gives 3.
int CandyToStar(int candy, int targetCandy) {
    const auto isReached = [&](float score) { return score <= static_cast<float>(candy) + StarTolerance; };
    return static_cast<int>(std::ranges::count_if(GetEpisodeStarScores(targetCandy), isReached));
}

} // namespace Com::Pelvanto::Nyra::CandyStarUtility
