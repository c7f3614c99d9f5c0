/*
 * Plays one score gain on the real star bar prefab, with a recorder in place of the sound
 * controller, and reads the fill of each star during and after it.
 */
#include "ui/bars/StarScoreBar.h"

#include "support/ContentTest.h"
#include "support/HeardSounds.h"

using namespace Platform;
using namespace Com::Pelvanto::Nyra::UI;
using testing::ElementsAre;

namespace {

using StarScoreBarTest = Testing::ContentTest;

TEST_F(StarScoreBarTest, FillsStarAfterStarAndCelebratesOnlyThoseJustEarned) {
    Testing::HeardSounds sounds;
    services.BindInstance<Testing::HeardSounds, Revizidur::AudioSystem::ISoundController2d>(sounds);
    StartContent();
    auto& bar = Instantiate(*Await(Assets().LoadPrefab<StarScoreBar>("StarScoreBar")), world.Scene());
    const auto fills = [&] {
        std::vector<float> amounts;
        for (const auto& star : bar.GetNode().Children()) {
            amounts.push_back(star->Find("Fill")->Require<Image>().FillAmount());
        }
        return amounts;
    };

    bar.Initialize(100, 30);
    // With 100 points over five stars each is worth 20, so the gain runs from 1.5 stars to 2.5.
    // The first star was full before and stays silent, which leaves one "Star" sound.
    const Task<> filling = bar.Tween(30, 50);
    RunFor(0.4);
    EXPECT_THAT(fills(), ElementsAre(1, testing::Gt(0.5F), 0, 0, 0));
    Await(filling);
    EXPECT_THAT(fills(), ElementsAre(1, 1, testing::FloatNear(0.5F, 1e-5F), 0, 0));
    EXPECT_THAT(sounds.names, ElementsAre("BarFill", "Star"));
}

} // namespace
