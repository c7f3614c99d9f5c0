/*
 * Walks the game through starts and arrivals at the dashboard and checks which prompts come up, in
 * which order and after how much time. Prompts() does the reading: it waits for the dashboard,
 * closes popups one by one and returns the keys that count as prompts. PromptsAfter and
 * PromptsAtStart put an arrival or a restart in front of it, while Answer presses buttons instead
 * of closing. Within a test the steps share one running game, and a prompt that has been shown may
 * rest afterwards, so moving or dropping a step changes what later steps see.
 */
#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "driver/Levels.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/energy/EnergySystem.h"
#include "engagement/prompts/NotificationPromptManager.h"
#include "engagement/survey/SurveyPromptManager.h"
#include "support/GameTest.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra {
namespace {

using Manager::DashboardOpenStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double Hour = 3600;

class PromptTest : public Testing::GameTest {
protected:
    using Keys = std::vector<std::string>;

    void SkipTo(int story, int episode) {
        Driver::Levels::PassBootGate(*game);
        Util::TutorialUtility::SetShowTutorials(false);
        Driver::Progress::SkipTo(*game, story, episode);
    }

    /// Closes whatever opens at home without answering it, and gives the prompts among that.
    Keys Prompts() {
        // A popup that is not in this set is still closed by the loop below but stays out of the
        // result, so a new prompt has to be added here before the expectations can notice it.
        static const std::set<std::string> prompts{"GiftPopup",           "DailyRewardPopup", "NotificationPromptPopup",
                                                   "FacebookPromptPopup", "FollowUsPopup",    "ReviewPopup",
                                                   "SurveyPopup"};
        Until({.scene = "Dashboard"});
        Keys seen;
        // Popups may open one after another with a gap in between. The loop therefore gives each
        // next one up to 2 seconds and ends when none has appeared by then.
        while (game->RunUntil([this] { return !Driver::Sight::TopPopup(*game).empty(); }, 2)) {
            if (const std::string key = Driver::Sight::TopPopup(*game); prompts.contains(key)) {
                seen.push_back(key);
            }
            game->Await(Get<Revizidur::PopupSystem::IPopupController>().CloseAsync());
        }
        return seen;
    }

    Keys PromptsAfter(DashboardOpenStatus status) {
        Get<Manager::GameManager>().OpenDashboard(status);
        return Prompts();
    }

    Keys PromptsAtStart(double secondsLater) {
        Restart(secondsLater);
        return Prompts();
    }

    // Opens home itself, so it must not follow a PromptsAfter that already closed the popup for
    // the same arrival. The buttons are tapped in the order given, and the last second lets the
    // answer take effect.
    void Answer(const std::string& popup, std::initializer_list<const char*> buttons) {
        Get<Manager::GameManager>().OpenDashboard(DashboardOpenStatus::FromGame);
        Play({.popup = popup});
        for (const char* button : buttons) {
            Tap(button);
        }
        game->Wait(1);
    }
};

TEST_F(PromptTest, EachArrivalBringsTheNextPromptThatIsDueAndEachThenRests) {
    using enum DashboardOpenStatus;
    SkipTo(2, 0);
    EXPECT_THAT(PromptsAtStart(0), ElementsAre("DailyRewardPopup"));
    EXPECT_THAT(PromptsAfter(FromDailyChallenge), ElementsAre("FacebookPromptPopup"));
    EXPECT_THAT(PromptsAfter(FromGame), ElementsAre("NotificationPromptPopup"));
    // The notification prompt was closed unanswered one step earlier and still has to come up
    // here. Once it is answered with Later, the next arrival moves on to FollowUsPopup.
    Answer("NotificationPromptPopup", {"Later"});
    EXPECT_THAT(PromptsAfter(FromGame), ElementsAre("FollowUsPopup"));
    // The review is already due, as the next arrival shows, but an arrival with JustOpened does
    // not bring it.
    EXPECT_THAT(PromptsAfter(JustOpened), IsEmpty());
    EXPECT_THAT(PromptsAfter(FromGame), ElementsAre("ReviewPopup"));
    EXPECT_THAT(PromptsAfter(FromGame), IsEmpty());

    // The offsets of the restarts add up: 11 hours, then 11 + 8 = 19, then 19 + 52.5 = 71.5 hours
    // after the first start.
    EXPECT_THAT(PromptsAtStart(11 * Hour), ElementsAre("DailyRewardPopup"));
    EXPECT_THAT(PromptsAfter(FromGame), IsEmpty());

    EXPECT_THAT(PromptsAtStart(8 * Hour), ElementsAre("DailyRewardPopup"));
    Answer("NotificationPromptPopup", {"Ok", "StandInAllow"});
    EXPECT_THAT(PromptsAfter(FromGame), ElementsAre("FacebookPromptPopup"));
    EXPECT_THAT(PromptsAfter(FromGame), IsEmpty());

    // The review counts whole hours, so it is the first of the two 72-hour prompts to come back.
    EXPECT_THAT(PromptsAtStart(52.5 * Hour), ElementsAre("DailyRewardPopup"));
    EXPECT_THAT(PromptsAfter(FromGame), ElementsAre("FacebookPromptPopup"));
    EXPECT_THAT(PromptsAfter(FromGame), ElementsAre("ReviewPopup"));
}

TEST_F(PromptTest, ANewPlayerGetsGiftsAndIsAskedForNothing) {
    SkipTo(0, 1);
    EXPECT_THAT(PromptsAtStart(0), ElementsAre("GiftPopup"));
    EXPECT_THAT(PromptsAfter(DashboardOpenStatus::FromGame), IsEmpty());
    const int energy = Get<Economy::EnergySystem>().Amount().Value();
    // Spends whatever is above 59, so the balance ends at 59 wherever it began; from 80, for
    // instance, 21 are spent. At that level the gift is due again.
    Get<Economy::CurrencyHelper>().SpendCurrency(Economy::CurrencyType::Energy, energy - 59, "Test");
    EXPECT_THAT(PromptsAfter(DashboardOpenStatus::FromGame), ElementsAre("GiftPopup"));
}

TEST_F(PromptTest, ASurveyReportsTheLastChoiceOnceAndIsNotAskedAgain) {
    SkipTo(1, 0);
    // Called only for its effect: it closes what is due at the start, and the result is not
    // needed.
    PromptsAtStart(0);
    Answer("NotificationPromptPopup", {"Later"});
    PromptsAfter(DashboardOpenStatus::FromGame);
    // One that a change of scene drops from the queue has not been asked yet.
    game->Await(Get<Revizidur::PopupSystem::IPopupController>().OpenTopAsync("SettingsPopup"));
    // SettingsPopup is on top while the survey is queued. The dashboard that Answer opens next is
    // the change of scene, and SurveyPopup has to appear there all the same.
    EXPECT_TRUE(game->Await(Get<Dashboard::Prompt::SurveyPromptManager>().ShowSurveyPopupQueue()));
    Answer("SurveyPopup", {"Star5", "Star3", "Submit"});
    Keys answers;
    for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
        if (call.call == "Survey") {
            answers.push_back(call.args.at("Confirm"));
        }
    }
    // Star5 is replaced by Star3 before Submit, so a single answer goes out and it carries the 3.
    EXPECT_THAT(answers, ElementsAre("WaitingUserInput", "AnswerStar_3"));
    PromptsAtStart(0);
    EXPECT_THAT(PromptsAfter(DashboardOpenStatus::FromGame), IsEmpty());
}

TEST_F(PromptTest, NotificationsAllowedInTheSystemsSettingsAfterARefusalAreOnAtTheNextStart) {
    using Dashboard::Prompt::NotificationPromptManager;
    Play({.scene = "Intro"});
    Get<NotificationPromptManager>().ManualRegister();
    Tap("Ok");
    Tap("StandInDeny");
    game->Wait(1);
    // The second request leads straight to the system's dialog, with no Ok to tap first as there
    // was before the refusal.
    Get<NotificationPromptManager>().ManualRegister();
    Tap("StandInAllow");
    game->Wait(1);

    Restart();
    Play({.scene = "Intro"});
    EXPECT_FALSE(Get<NotificationPromptManager>().ShowWarning());
    // Drops the calls made during the start, so that a Schedule found below can only come from
    // spending the energy.
    game->GetEngine().standIns.TakeCalls();
    const int energy = Get<Economy::EnergySystem>().Amount().Value();
    Get<Economy::CurrencyHelper>().SpendCurrency(Economy::CurrencyType::Energy, energy, "Test");
    game->Wait(1);
    EXPECT_THAT(game->GetEngine().standIns.TakeCalls(),
                ::testing::Contains(::testing::Field(&ServiceCall::call, "Schedule")));
}

} // namespace
} // namespace Com::Pelvanto::Nyra
