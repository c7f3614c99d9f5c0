/*
 * Checks the rules of story and repair progress on a tiny set of content: which level comes next,
 * what completing something sets off, and how progress is written, repaired and migrated. The
 * fixture defines the content in code, and tests of old or damaged saves put a file in place and
 * let CheckIntegrity read it. Progress lives in one file, while the version that decides on the
 * migrations lives in the configuration. The tests of a stopped or repeated migration depend on
 * that split.
 */
#include "economy/balances/StarSystem.h"
#include "platform/storage/Files.h"
#include "progression/DeveloperOperations.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"
#include "progression/migrations/Migrations.h"
#include "support/RulesTest.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

namespace {

using enum LevelCompletedResult;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Four story levels, one clue level that needs `stars`, and its mini-game.
EpisodeData SampleEpisode(int storyId, int episodeId, MiniGameType type, int stars) {
    // The object "key" ties the clue level to the mini-game: finding it in the level is what
    // unlocks the game.
    return {.episodeId = episodeId,
            .targetCandy = 50,
            .levels = {{0}, {1}, {2}, {3}},
            .clueLevels = {{{.levelInfo = {.secretObjects = {"key"}}}, stars}},
            .miniGames = {{ILevelSystemController::GetMiniGameId(storyId, episodeId, 0), type, "key"}}};
}

class LevelSystemTest : public Testing::RulesTest {
protected:
    LevelSystemTest() { Define(); }

    void Define() {
        Get<StoriesData>().stories = {{0, -1, {SampleEpisode(0, 0, MiniGameType::SendAnalysis, 2)}},
                                      {1, 0, {SampleEpisode(1, 0, MiniGameType::None, 0)}}};
        Get<MetaGameData>().buildings = {{.levels = {{.levelId = 0, .metaGameObjects = {{5}, {2}}},
                                                     {.levelId = 1, .metaGameObjects = {{0}}, .conditionLevel = 0}}}};
    }

    // The order matters. The old run quits first, so that its own saving cannot overwrite the
    // prepared file, and the content is defined anew for the run that follows. File and version
    // must both be in place before CheckIntegrity looks at them. Version 4 is the one at which the
    // migrations end.
    void StartFrom(std::string_view saved, int version = 4) {
        Quit();
        Define();
        Files::Write(file, saved);
        run->config.SetInt("progressPrefsVersion", version);
        Levels().CheckIntegrity([this](int from, int to) { Get<DataIntegrity::Migrations>().Migrate(from, to); });
    }

    std::filesystem::path file = folder.Path() / "Data" / "Progress.data";
};

TEST_F(LevelSystemTest, WritesTheFileInItsExactForm) {
    // Leaves one story, so that the expected text stays short.
    Get<StoriesData>().stories.pop_back();
    Levels().CompleteLevel(Levels().GetLevel(0, 0));
    Levels().SecretObjectFound(0, 0, "key");
    Levels().AddRewards(0, 0, {{Economy::CurrencyType::BasicBox, 1}, {Economy::CurrencyType::Gold, 0.1f}});
    Levels().FixObject(0, 0, 5);
    Levels().FixObject(0, 0, 2);
    // The text is compared as a whole, so the order of the keys counts too. Repaired objects keep
    // the order of their repair, 5 before 2, and the reward of 0.1f must come out as 0.1 without
    // the digits that a float adds when it is widened.
    EXPECT_EQ(Files::Read(file),
              R"({"Stories":{"0":{"StoryId":0,"IsCompleted":false,"IsLocked":false,"Episodes":{"0":{"EpisodeId":0,)"
              R"("LastLevel":1,"ClueLastLevel":0,"Stars":0,"Candy":0,"IsCompleted":false,"IsLocked":false,"MiniGames":)"
              R"({"0":{"MiniGameId":0,"MiniGameStatus":"CanPlay","GameProgress":{"justUnlocked":"True"}}},)"
              R"("LevelPlayCount":{"0":1},"LastPlayedLevels":[0],"GivenRewards":{"BasicBox":1.0,"Gold":0.1}}}}},)"
              R"("MetaGameBuildingProgress":{"0":{"BuildingId":0,"IsCompleted":false,"IsLocked":false,)"
              R"("IsIntroDialogRead":false,"Levels":{"0":{"IsDialogRead":false,"IsLocked":false,"IsCompleted":true,)"
              R"("CompletedObjects":[5,2]},"1":{"IsDialogRead":false,"IsLocked":false,"IsCompleted":false,)"
              R"("CompletedObjects":[]}}}}})");
    // An unknown object throws and must not count as a repair: the room is finished only by the
    // next line.
    EXPECT_THROW(Levels().FixObject(0, 1, 9), std::out_of_range);
    Levels().FixObject(0, 1, 0);
    // With no room left to repair, the log gives the highest int in place of a room's number.
    EXPECT_EQ(Levels().GetMetaProgressLog(), "2147483647____1");
}

TEST_F(LevelSystemTest, PlaysAnEpisodeToTheNextStory) {
    for (int levelId = 0; levelId < 4; ++levelId) {
        EXPECT_EQ(Levels().GetLevel(0, 0).levelId, levelId);
        EXPECT_EQ(Levels().CompleteLevel(Levels().GetLevel(0, 0)), Level);
    }
    // The clue level needs 2 stars. At 19 candies of 50 they are not reached, so level 0 is
    // offered again, and the one candy that makes it 20 opens the clue level.
    Levels().AddEpisodeCandy(0, 0, 19);
    EXPECT_EQ(Levels().GetLevel(0, 0).Detail(), "Story_0__Episode_0__Level_0__Story");
    Levels().AddEpisodeCandy(0, 0, 1);
    EXPECT_EQ(Levels().GetLevel(0, 0).levelType, LevelType::ClueLevel);
    EXPECT_EQ(Levels().CompleteLevel(Levels().GetLevel(0, 0)), Level);

    MiniGameModel analysis = Levels().GetMiniGame(0, 0, 0);
    analysis.miniGameStatus = MiniGameStatus::Waiting;
    // The clock of the tests lies between the two dates, so the first wait is still running and
    // the second is over. A date that cannot be read counts as over, or the player would wait
    // forever. The model keeps its Waiting status through the loop, so each round saves it afresh.
    for (const auto& [endDate, status] : {std::pair("2031-01-01 00:00:00", MiniGameStatus::Waiting),
                                          {"2029-01-01 00:00:00", MiniGameStatus::CanCollect},
                                          {"soon", MiniGameStatus::CanCollect}}) {
        analysis.gameProgress["endDate"] = endDate;
        Levels().SaveMiniGame(analysis);
        EXPECT_EQ(Levels().GetMiniGame(0, 0, 0).miniGameStatus, status);
    }

    std::vector<std::string> events;
    Levels().OnMiniGameCompleted().Subscribe(*this, [&] { events.emplace_back("mini-game"); });
    Levels().OnEpisodeCompleted().Subscribe(*this, [&] { events.emplace_back("episode"); });
    Levels().OnStoryCompleted().Subscribe(*this, [&] { events.emplace_back("story"); });
    EXPECT_EQ(Levels().CompleteMiniGame(analysis), MiniGame | Episode | Story);
    // Completing the game again must not complete the episode or the story a second time. The
    // events below show it as well, and that the mini-game is announced after the episode and the
    // story.
    EXPECT_EQ(Levels().CompleteMiniGame(analysis), MiniGame);
    EXPECT_THAT(events, ElementsAre("episode", "story", "mini-game", "mini-game"));
    EXPECT_EQ(Levels().GetStoryProgressLog(), "1_0_0_0_0");
}

TEST_F(LevelSystemTest, AConditionOnAnUnknownEpisodeIsNotMet) {
    EpisodeData& episode = Get<StoriesData>().stories[1].episodes[0];
    // No story or episode here has the number 9. The condition must then count as not met, instead
    // of throwing or letting the clue level through.
    episode.clueLevels[0].levelData.conditionData = {{ConditionType::MiniGame, 9, 9, 0}};
    EXPECT_EQ(Levels().GetLevel(1, 0).levelType, LevelType::Story);
}

TEST_F(LevelSystemTest, RepairsWhatItCanAndDestroysNothing) {
    // The text breaks off in the middle. It must be kept beside the save under another name, while
    // the game starts from the beginning.
    StartFrom(R"({"Stories":{"0":)");
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), R"({"Stories":{"0":)");
    EXPECT_EQ(Levels().GetStoryProgressLog(), "0_0_0_0_0");

    StartFrom(
        R"({"stories":{"7":{"StoryId":7},"1":{"StoryId":1,"Episodes":{"0":{"ClueLastLevel":1,"IsLocked":true}}}}})");
    EXPECT_THAT(Files::Read(file), HasSubstr(R"({"7":{"StoryId":7,)"));
    EXPECT_EQ(Levels().GetStoryProgressLog(), "7_0_0_0_0");
    EXPECT_EQ(Levels().GetMiniGame(1, 0, 100000).miniGameStatus, MiniGameStatus::Completed);
    EXPECT_TRUE(Levels().GetStory(1)->isCompleted);
}

TEST_F(LevelSystemTest, ARecordWithoutADefinitionIsNeverTheCurrentOne) {
    // Episode 3 and building 2 are saved but not defined. Picking the highest number in the file
    // would lead to content that does not exist.
    StartFrom(R"({"Stories":{"0":{"Episodes":{"3":{"EpisodeId":3}}}},)"
              R"("MetaGameBuildingProgress":{"2":{"BuildingId":2}}})");
    EXPECT_EQ(Levels().GetLastEpisode(0).episodeId, 0);
    EXPECT_EQ(Levels().GetLastMetaBuilding().buildingId, 0);
}

TEST_F(LevelSystemTest, ADeveloperSkipsAheadAndStartsAgain) {
    auto& developer = Get<DeveloperOperations>();
    developer.UnlockAll(0, 0, 0);
    developer.UnlockAllMeta(0, 1);
    EXPECT_EQ(Levels().GetStoryProgressLog(), "1_0_0_0_0");
    EXPECT_EQ(Levels().GetStory(0)->candy, 50);
    EXPECT_FALSE(Levels().GetMiniGame(0, 0, 0).IsJustUnlocked());

    // Resets the stories and leaves the repairs alone, which is why the repair log still stands at
    // room 1 until ResetMetaGame.
    developer.ResetGame();
    EXPECT_EQ(Levels().GetStoryProgressLog(), "0_0_0_0_0");
    EXPECT_EQ(Levels().GetMetaProgressLog(), "1____0");
    developer.ResetMetaGame();
    EXPECT_EQ(Levels().GetMetaProgressLog(), "0____0");
}

TEST_F(LevelSystemTest, MigratesEveryOlderVersionOnce) {
    constexpr std::string_view Old =
        R"({"Stories":{"0":{"Episodes":{"0":{"LastLevel":1,"Stars":30,"MiniGames":{"0":{"MiniGameStatus":1}}},)"
        R"("8":{"EpisodeId":8,"Stars":9}}}},"MetaGameProgress":{"Levels":{"0":{"CompletedObjects":[2,5]}}}})";
    struct Case {
        int version;
        int candy;
        int lastLevel;
        int clueLastLevel;
    };
    // Starting from a version runs its step and those after it. From 3 the counters stay as they
    // are. From 2 the last level drops by 2, from 1 to -1, and the clue counter becomes 2. From 1
    // the old "Stars" number, 30, also becomes the candy.
    for (const Case& given : {Case{3, 0, 1, 0}, {2, 0, -1, 2}, {1, 30, -1, 2}}) {
        SCOPED_TRACE(given.version);
        StartFrom(Old, given.version);
        const EpisodeModel episode = Levels().GetEpisode(0, 0);
        EXPECT_EQ(std::tuple(episode.candy, episode.lastLevel, episode.clueLastLevel),
                  std::tuple(given.candy, given.lastLevel, given.clueLastLevel));
        // A last level of -1 must still lead to a level that exists.
        EXPECT_GE(Levels().GetLevel(0, 0).levelId, 0);
        // Objects 2 and 5 are the whole of room 0, so the repairs go on in room 1.
        EXPECT_EQ(Levels().GetLastMetaGameLevelId(0), 1);
        EXPECT_THAT(Files::Read(file), Not(HasSubstr("\"MetaGameProgress\"")));
    }
    // The values are read in a new run, so they have to come from what was stored.
    Restart();
    EXPECT_EQ(run->config.GetInt("progressPrefsVersion"), 4);
    EXPECT_EQ(run->config.GetInt("star"), 3);
}

TEST_F(LevelSystemTest, AMigratedCounterStopsAtTheLowestNumberInsteadOfWrappingAround) {
    // -2147483647 less 2 would lie below the range of an int, so the counter has to stop at
    // -2147483648.
    StartFrom(
        R"({"Stories":{"0":{"Episodes":{"0":{"LastLevel":-2147483647,"MiniGames":{"0":{"MiniGameStatus":1}}}}}}})", 2);
    EXPECT_EQ(Levels().GetEpisode(0, 0).lastLevel, std::numeric_limits<int>::min());
}

TEST_F(LevelSystemTest, AMigrationThatIsStoppedBetweenItsTwoSavesIsNeitherSkippedNorRepeated) {
    const std::filesystem::path store = file.parent_path() / "Config.data";
    const auto migrate = [this](int from, int to) { Get<DataIntegrity::Migrations>().Migrate(from, to); };
    Files::Write(file, R"({"Stories":{"0":{"Episodes":{"0":{"LastLevel":9,"Stars":30,)"
                       R"("MiniGames":{"0":{"MiniGameStatus":1}}}}}}})");
    run->config.SetInt("progressPrefsVersion", 1);
    run->config.Save();
    // Kept so that the configuration can be put back as it was before the migration.
    const std::string oldStore = Files::Read(store);
    std::filesystem::remove(store);
    // A folder with something in it takes the place of the configuration file, so that saving it
    // fails while the progress file is still written. That is the state between the two saves.
    std::filesystem::create_directories(store / "in the way");
    Levels().CheckIntegrity(migrate);

    std::filesystem::remove_all(store);
    // Puts back the configuration that still says version 1, next to progress that is already
    // migrated. The next check must finish the job without doing the first half again.
    Files::Write(store, oldStore);
    Kill();
    Define();
    Levels().CheckIntegrity(migrate);
    // 9 less 2, taken off once. Skipping the step would leave 9, and repeating it would give 5.
    EXPECT_EQ(Levels().GetEpisode(0, 0).lastLevel, 7);
    EXPECT_THAT(Files::Read(file), Not(HasSubstr("Migration")));
    // Stops the run again before the configuration is checked, so that the version and the stars
    // must have been stored by the migration itself.
    Kill();
    EXPECT_EQ(run->config.GetInt("progressPrefsVersion"), 4);
    EXPECT_EQ(run->config.GetInt("star"), 3);
    // The blocked save is the one error allowed, so the second attempt must go through without a
    // complaint.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to save configuration")));
}

} // namespace

} // namespace Com::Pelvanto::Nyra::LevelSystem
