/*
 * Checks when an interstitial ad is due, from the remote configuration, the level just played and
 * the episode's counts. One table drives a single test: its defaults describe a case that is due,
 * and the rows change what matters to them.
 */
#include "gameplay/level/InterstitialRule.h"

#include <gtest/gtest.h>

namespace Com::Pelvanto::Nyra::Gameplay {
namespace {

TEST(InterstitialRuleTest, AdsFollowEveryFewLevelsOnceThePlayerIsFarEnough) {
    // With the defaults, 2 levels and 1 clue make 3, which the rate of 3 divides; "a fourth level"
    // makes 3 + 1 = 4, which it does not.
    struct Case {
        const char* name;
        bool due;
        int story = 0;
        int episode = 2;
        int levels = 2;
        int clues = 1;
        int levelId = 0;
        double every = 3;
        double delay = 0;
    };
    // The two clue rows both add up to 3, so the clue count decides them: 2 is still free, 3 is
    // not. A rate of 3.9 counts as 3, and 0.5 would drop to 0, which cannot divide a count.
    for (const Case& given : std::initializer_list<Case>{
             {.name = "a third level", .due = true},
             {.name = "a fourth level", .due = false, .levels = 3},
             {.name = "the first episode", .due = false, .episode = 0},
             {.name = "at the last free clue", .due = false, .episode = 1, .levels = 1, .clues = 2},
             {.name = "past it", .due = true, .episode = 1, .levels = 0, .clues = 3},
             {.name = "a later story's first episode", .due = true, .story = 1, .episode = 0},
             {.name = "a level outside the story", .due = false, .levelId = -1},
             {.name = "too soon after the first run", .due = false, .delay = 1.5},
             {.name = "a fraction is dropped", .due = true, .every = 3.9},
             {.name = "a rate below 1", .due = false, .every = 0.5},
             {.name = "a negative rate", .due = false, .every = -3},
         }) {
        LevelSystem::LevelModel level;
        level.storyId = given.story;
        level.episodeId = given.episode;
        level.levelId = given.levelId;
        LevelSystem::EpisodeModel episode;
        episode.lastLevel = given.levels;
        episode.clueLastLevel = given.clues;
        const LiveSystem::RemoteConfig config{.adDelay = given.delay, .adEveryLevel = given.every};
        // The last argument stays at 1 and is measured against the delay: 0 lets the ad through,
        // 1.5 holds it back.
        EXPECT_EQ(IsInterstitialDue(config, level, episode, 1), given.due) << given.name;
    }
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Gameplay
