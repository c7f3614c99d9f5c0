/*
 * Checks how achievement progress reaches the play service, and that the service lists exactly the
 * achievements the game knows. Reports are made through the social services and read back from the
 * play service after a second of running.
 */
#include "online/achievements/SocialIds.h"
#include "platform/services/social/IPlayGames.h"
#include "support/ServicesTest.h"

using namespace Platform;
using namespace Revizidur::SocialServices;
using namespace testing;
namespace SocialIds = Com::Pelvanto::Nyra::SocialServices::SocialIds;

namespace {

using SocialServicesTest = Testing::ServicesTest;

TEST_F(SocialServicesTest, ReportsInQuickSuccessionAddUpToTheLastOne) {
    auto& social = Get<ISocialServices>();
    const std::string id(SocialIds::FindObjects10);
    // Made before signing in, this report must leave no trace: the progress below is 60, not 100.
    social.ReportAchievement(id, 100);
    ASSERT_EQ(Await(social.Authenticate()), SocialAuthStatus::Authenticated);
    // Each report gives the total so far, not a step, so the four come to 60 and not to their sum
    // of 210. The repeated 60 adds nothing.
    for (const float progress : {40.0F, 50.0F, 60.0F, 60.0F}) {
        social.ReportAchievement(id, progress);
    }
    RunFor(1);
    const auto states = Await(Get<IPlayGames>().LoadAchievements());
    EXPECT_EQ(std::ranges::find(states, id, &AchievementState::id)->percentCompleted, 60);

    // This is as good as complete and is followed at once by a full report, yet only one unlock
    // may go out.
    social.ReportAchievement(id, 99.99999F);
    social.ReportAchievement(id, 100);
    RunFor(1);
    EXPECT_THAT(Calls("playGames", "UnlockAchievement"), SizeIs(1));
}

TEST_F(SocialServicesTest, TheListingHasEveryAchievementOfTheGame) {
    using namespace SocialIds;
    std::vector<std::string_view> ids{FirstLevel,    FirstMiniGame,  FindObjects10,  FindObjects25,
                                      FindObjects50, FindObjects100, CompleteStory0, AllStarStory0};
    ids.insert(ids.end(), CompleteStory0Episode.begin(), CompleteStory0Episode.end());
    ids.insert(ids.end(), AllStarStory0Episode.begin(), AllStarStory0Episode.end());
    // Signs in at the play service directly, since only the listing matters here.
    Await(Get<IPlayGames>().SignIn());
    std::vector<std::string> listed;
    std::ranges::transform(Await(Get<IPlayGames>().LoadAchievements()), std::back_inserter(listed),
                           &AchievementState::id);
    // The order is free, but an achievement missing from either side fails the test.
    EXPECT_THAT(listed, UnorderedElementsAreArray(ids));
}

} // namespace
