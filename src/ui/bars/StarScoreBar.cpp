/*
 * Spreads one candy total over a row of stars, each covering the range from the previous star's
 * threshold to its own. Initialize works out the thresholds that Tween reads later, so it has to
 * run first. Tween waits for one star before it starts the next, while FinalView and Stop reach
 * all the stars at once.
 */
#include "ui/bars/StarScoreBar.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/async/Finally.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

namespace {

constexpr float FillTime = 0.5F;
constexpr float FillVolume = 0.5F;

} // namespace

NYRA_COMPONENT(StarScoreBar)

void StarScoreBar::Describe(Fields& fields) {
    fields.Required("starViews", starViews);
}

void StarScoreBar::Inject(Container& services) {
    services.Fill(soundController);
}

void StarScoreBar::Initialize(int targetCandy, float currentCandy) {
    candyToStar = CandyStarUtility::GetEpisodeStarScores(targetCandy);
    for (size_t star = 0; star < candyToStar.size(); ++star) {
        // `at` throws when the template lists fewer star views than there are thresholds.
        starViews.at(star)->Initialize(currentCandy, LowerBound(star), candyToStar[star]);
    }
}

Task<> StarScoreBar::Tween(float prevCandy, float totalCandy, CancellationToken token) {
    // With nothing gained there is no fill and no sound, and the division below never sees a zero
    // or negative difference.
    if (totalCandy <= prevCandy) {
        co_return;
    }
    const auto sound = co_await soundController->PlayAndGetSource({SoundSystem::Sounds::BarFill, false, FillVolume});
    // Stops the sound on every way out, also when a cancelled fill throws.
    const Finally silence([sound] { sound.Stop(); });
    const float secondsPerCandy = FillTime / (totalCandy - prevCandy);
    for (size_t star = 0; star < candyToStar.size(); ++star) {
        const float lower = LowerBound(star);
        const float upper = candyToStar[star];
        // Passes over stars that were full before, so they don't shake again, and stars that the
        // total doesn't reach.
        if (lower > totalCandy || upper <= prevCandy) {
            continue;
        }
        // From 0 to 150 candy, with stars full at 100 and 200, the first star takes 100 * 0.5 /
        // 150 = 0.33 s and the second 50 * 0.5 / 150 = 0.17 s.
        co_await starViews.at(star)->Tween(totalCandy, (std::min(upper, totalCandy) - lower) * secondsPerCandy, token);
        if (upper <= totalCandy) {
            starViews[star]->Shake();
        }
    }
}

void StarScoreBar::FinalView(float totalCandy) {
    for (const auto& star : starViews) {
        star->FinalView(totalCandy);
    }
}

void StarScoreBar::Stop() {
    for (const auto& star : starViews) {
        star->Stop();
    }
}

} // namespace Com::Pelvanto::Nyra::UI
