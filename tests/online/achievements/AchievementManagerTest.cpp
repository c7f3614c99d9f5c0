/*
 * Checks that achievements earned while signed out are remembered, reported at the next sign-in
 * and not reported twice. Open binds the progress and economy systems that the manager depends on,
 * and the tests then add objects or announce finished episodes. SignIn delivers what is waiting
 * and reads the result back from the play service. What was earned passes from one run to the next
 * through the saved configuration.
 */
#include "online/achievements/AchievementManager.h"

#include "content/assets/AssetSystemInstaller.h"
#include "content/language/LanguageController.h"
#include "economy/balances/ObjectSystem.h"
#include "economy/collection/CollectionSystem.h"
#include "online/achievements/SocialIds.h"
#include "platform/services/social/IPlayGames.h"
#include "platform/storage/DataFolder.h"
#include "progression/LevelSystemController.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"
#include "progression/progress/AllProgressController.h"
#include "support/ServicesTest.h"

using namespace Com::Pelvanto::Nyra;
using namespace Com::Pelvanto::Nyra::SocialServices::SocialIds;
using namespace Platform;
using namespace testing;

namespace {

class AchievementManagerTest : public Testing::ServicesTest {
protected:
    /// A level system without stories: the tests announce its completions themselves.
    void Open() {
        Container& container = run->container;
        Revizidur::AssetSystem::AssetSystemInstaller::Install(container);
        container.Bind<Revizidur::LanguageSystem::LanguageController, Revizidur::LanguageSystem::ILanguageController>();
        // The container is given the fixture's own object, which has to outlive the run; TearDown
        // sees to that.
        container.BindInstance(dataFolder);
        container.Bind<Economy::CollectionData>();
        container.Bind<Economy::CollectionSystem>();
        container.Bind<Economy::ObjectSystem>();
        container.Bind<LevelSystem::StoriesData>();
        container.Bind<LevelSystem::MetaGameData>();
        container.Bind<LevelSystem::AllProgressController>();
        container.Bind<LevelSystem::LevelSystemController, LevelSystem::ILevelSystemController>();
        container.Bind<AchievementSystem::AchievementManager>();
        Start();
    }

    void CompleteEpisode(int storyId, int episodeId) {
        LevelSystem::EpisodeModel episode;
        episode.storyId = storyId;
        episode.episodeId = episodeId;
        const auto& completed = Get<LevelSystem::ILevelSystemController>().OnEpisodeCompleted();
        // The subject is handed out read-only, so its constness is cast away to let the test
        // publish in place of the level system.
        const_cast<Subject<LevelSystem::EpisodeModel>&>(completed).Publish(episode);
    }

    /// Signs in, and gives the progress of each achievement that has any.
    std::map<std::string, float> SignIn() {
        Await(Get<Revizidur::SocialServices::ISocialServices>().Authenticate());
        // Gives the reports that the sign-in sets off time to reach the service before the list is
        // loaded.
        RunFor(1);
        std::map<std::string, float> progress;
        for (const AchievementState& state : Await(Get<IPlayGames>().LoadAchievements())) {
            if (state.percentCompleted > 0) {
                progress[state.id] = state.percentCompleted;
            }
        }
        return progress;
    }

    void TearDown() override {
        // The data folder belongs to this class and is destroyed before the members of its base,
        // so the run that uses it must end first.
        run.reset();
        ServicesTest::TearDown();
    }

    DataFolder dataFolder{folder.Path()};
};

TEST_F(AchievementManagerTest, WhatWasEarnedWhileSignedOutIsReportedAtTheNextSignIn) {
    Open();
    // Ten finds are 100 percent of 10, 40 of 25, 20 of 50 and 10 of 100, which are the figures
    // expected below.
    for (int found = 0; found < 10; ++found) {
        Get<Economy::ObjectSystem>().Add(0, 0, 0, "Story", "1", 1, false);
    }
    CompleteEpisode(0, 3);
    // Neither this episode nor the one of story 1 may show up in the expected progress.
    CompleteEpisode(0, 5);
    CompleteEpisode(1, 0);
    // Nothing has been reported yet, so the restart would lose it all without this save.
    run->config.Save();

    Restart();
    Open();
    EXPECT_THAT(SignIn(),
                UnorderedElementsAre(Pair(FindObjects10, 100), Pair(FindObjects25, 40), Pair(FindObjects50, 20),
                                     Pair(FindObjects100, 10), Pair(CompleteStory0Episode[3], 100)));
    SignIn();
    // The two are FindObjects10 and the episode, the only ones at 100 percent. The second sign-in
    // adds no further unlock.
    EXPECT_THAT(Calls("playGames", "UnlockAchievement"), SizeIs(2));
}

TEST_F(AchievementManagerTest, AnUnreadableListCountsAsAbsent) {
    // Has to be set before Open, because the list is read during the start. The broken text is
    // replaced by an empty list and leaves one error behind.
    run->config.SetString("completedAchievements", "{broken");
    Open();
    EXPECT_EQ(run->config.GetString("completedAchievements"), "[]");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

} // namespace
