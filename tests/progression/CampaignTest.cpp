/*
 * Plays the shipped stories through the rules without screens, to show that the content can be
 * finished for free. PlayEpisode takes whichever level the controller offers next, and PlayLevel
 * pays out its candy, stars and rewards. What was earned on the way must then cover the price of
 * the repairs, so the repairs come after the stories. The candy of a level is the test's
 * parameter.
 */
#include "economy/collection/CollectionSystem.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/energy/EnergySystem.h"
#include "economy/loot/LevelRewardHelper.h"
#include "gameplay/scoring/CandyStarUtility.h"
#include "progression/definitions/StoriesData.h"
#include "progression/features/ProgressFeatureManager.h"
#include "support/RulesTest.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

namespace {

using namespace Economy;

/// Plays the shipped stories by the rules alone, earning a fixed candy a level and paying for nothing.
class CampaignTest : public Testing::RulesTest, public ::testing::WithParamInterface<int> {
protected:
    void PlayLevel(const LevelModel& level) {
        // A copy from before the level, because the stars gained are worked out from the candy
        // before and after it.
        const EpisodeModel before = Levels().GetEpisode(level.storyId, level.episodeId);
        for (const std::string& secret : level.secretObjects) {
            Levels().SecretObjectFound(level.storyId, level.episodeId, secret);
        }
        Levels().CompleteLevel(level);
        // An episode's minimum still counts with a parameter of 0, so the worst player earns that
        // much a level.
        const int candy = std::max(before.minCandy, GetParam());
        Levels().AddEpisodeCandy(level.storyId, level.episodeId, candy);
        const int stars = CandyStarUtility::CandyToStar(before.candy + candy, before.targetCandy);
        // Only new stars are paid. If a level lifts the episode from one star to two, stars is 2
        // and gained is 1.
        const int gained = stars - CandyStarUtility::CandyToStar(before.candy, before.targetCandy);
        Get<CurrencyHelper>().AddCurrency(CurrencyType::Star, gained, "Test");
        Get<CurrencyHelper>()
            .Owe(Get<LevelRewardHelper>().GetRewards(level, {gained > 0, stars, true, false}), "Test")
            .Settle();
    }

    /// Gives the energy that it took.
    int PlayEpisode(int storyId, const EpisodeData& episode) {
        int energy = 0;
        // Ends when the last clue level is done, not after a fixed number of levels, since too few
        // stars can mean more story levels first. Each round costs 15 energy, and each mini-game 5
        // more: 8 levels and 4 mini-games would make 140.
        for (; Levels().GetEpisode(storyId, episode.episodeId).clueLastLevel < episode.NumberOfClueLevels();
             energy += 15) {
            PlayLevel(Levels().GetLevel(storyId, episode.episodeId));
        }
        for (const MiniGameData& miniGame : episode.miniGames) {
            Levels().CompleteMiniGame(Levels().GetMiniGame(storyId, episode.episodeId, miniGame.miniGameId));
            energy += 5;
        }
        return energy;
    }
};

TEST_P(CampaignTest, AFreePlayerFinishesEveryStoryAndEveryRepair) {
    run->container.Bind<Manager::Progress::ProgressFeatureManager>();
    StartWithContent();
    // Loads twice at the same time on purpose. The count of 4 stories below shows that the second
    // load did not add them again.
    Await(WhenAll(Levels().LoadData(), Levels().LoadData()));
    Levels().CheckIntegrity({});
    ASSERT_EQ(Get<StoriesData>().stories.size(), 4U);
    const auto& features = Get<Manager::Progress::ProgressFeatureManager>();
    EXPECT_FALSE(features.IsBoxUnlocked() || features.IsAnyBoosterUnlocked() || features.IsWeeklyBestUnlocked() ||
                 features.IsDailyChallengeUnlocked());

    for (int storyId = 0; storyId < Levels().GetNumberOfStories(); ++storyId) {
        EXPECT_EQ(Levels().GetLastStory()->storyId, storyId);
        for (const EpisodeData& episode : Get<StoriesData>().FindStory(storyId)->episodes) {
            EXPECT_LE(PlayEpisode(storyId, episode), 180);
            // In the first story the booster is still locked after episodes 0 and 1 and opens with
            // episode 2. From then on it stays open.
            EXPECT_EQ(features.IsBoosterUnlocked(BoosterType::ObjectImage), storyId > 0 || episode.episodeId >= 2);
        }
        EXPECT_TRUE(Levels().GetStory(storyId)->isCompleted);
    }
    EXPECT_TRUE(features.IsBoxUnlocked() && features.IsWeeklyBestUnlocked() && features.IsDailyChallengeUnlocked());

    for (const MetaGameLevelModel& floor : Levels().GetMetaLevels(0)) {
        for (const MetaGameObjectModel& object : floor.metaGameObjects) {
            for (const auto& [currency, amount] : object.fixItems) {
                // Fails as soon as the earnings fall short, and names the currency that ran out.
                EXPECT_TRUE(Get<CurrencyHelper>().SpendCurrency(currency, amount, "Test")) << EnumName(currency);
            }
            Levels().FixObject(0, floor.levelId, object.id);
        }
    }
    Levels().CheckForMansionCollectables();
    for (const SubCollectionModel& floor : Get<CollectionSystem>().Collections().front().subCollections) {
        EXPECT_TRUE(floor.canClaim) << floor.subCategory;
    }
    for (const SubCollectionModel& character : Get<CollectionSystem>().GetCharacterSubCollections()) {
        EXPECT_EQ(character.UnlockedCount(), 1) << character.subCategory;
    }
}

// 0 gives the fewest candies, as the episode's minimum replaces it, and MaxCandy the most. The two
// ends show whether poor or perfect play runs out of something.
INSTANTIATE_TEST_SUITE_P(WorstAndBestScores, CampaignTest, ::testing::Values(0, CandyStarUtility::MaxCandy));

} // namespace

} // namespace Com::Pelvanto::Nyra::LevelSystem
