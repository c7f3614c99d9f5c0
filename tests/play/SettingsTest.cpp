#include "content/audio/IMusicController.h"
#include "content/audio/ISoundController2d.h"
#include "core/config/TutorialUtility.h"
#include "online/account/IPlxAuthController.h"
#include "online/account/PlxManager.h"
#include "support/GameTest.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra {
namespace {

using namespace Revizidur::AudioSystem;
using Revizidur::Plx::Auth::IPlxAuthController;
using Revizidur::PopupSystem::IPopupController;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SettingsTest : public Testing::GameTest {
protected:
    void Open(const char* popup = "SettingsPopup") {
        Play({.scene = "Intro"});
        game->Await(Get<IPopupController>().OpenTopAsync(popup));
    }

    bool IsLoggedIn() { return Get<LiveSystem::PlxManager>().IsFacebookLoggedIn(); }

    // Each use empties the record, so the text covers only what happened since the last one and a
    // link can be matched to the button just tapped. Analytics are left out, as they would mix
    // their own texts into the search.
    std::string CallsSince() {
        std::string calls;
        for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
            calls += call.service == "analytics" ? "" : call.call + call.args.dump();
        }
        return calls;
    }
};

TEST_F(SettingsTest, SwitchesAndLanguageLastOverARestart) {
    Open();
    // One tap on each switch turns it off, and one on the language moves it to Spanish. After the
    // restart the same state is read from the controllers and the popup.
    for (const char* control : {"Music", "Sound", "Tutorials", "Language"}) {
        Tap(control);
    }
    game->Wait(1);
    EXPECT_THAT(Texts(), Contains("Ajustes"));

    Restart();
    Open();
    EXPECT_FALSE(Get<IMusicController>().Enabled());
    EXPECT_FALSE(Get<ISoundController2d>().Enabled());
    EXPECT_FALSE(Util::TutorialUtility::ShowTutorials());
    EXPECT_THAT(Texts(), Contains("Español"));
}

TEST_F(SettingsTest, NoTapFallsThroughWhileAPopupOpensOverItOrCloses) {
    Open();
    auto& popups = Get<IPopupController>();
    // The expectation sits inside the condition, so it is checked each time the condition is
    // evaluated and not just at the end. Skip may be found only once the transition is done.
    const auto runCovered = [&](const auto& transition) {
        game->RunUntil([&] {
            EXPECT_TRUE(transition.IsDone() || !Driver::Sight::FindButton("Skip"));
            return transition.IsDone();
        });
    };
    runCovered(popups.OpenTopAsync("PrivacyPolicyShortPopup"));
    runCovered(popups.CloseAllAsync());
    // With the popups gone Skip must be reachable again, which shows that it was covered before
    // and not simply absent.
    Until({.button = "Skip"});
}

TEST_F(SettingsTest, LinksOpenTheirPagesAndARestoreIsAnswered) {
    Open();
    Tap("Rate");
    EXPECT_THAT(CallsSince(), HasSubstr("market://"));
    Tap("Share");
    EXPECT_THAT(CallsSince(), HasSubstr("/ddQP/share"));
    // The share sheet has to be closed before the settings beneath it can be used again.
    Tap("StandInClose");
    Tap("Restore");
    Until({.popup = "WarningPopup"});
    EXPECT_THAT(Texts(), Contains("Purchases Restored"));
    // Dismisses the warning, which would otherwise cover the tab.
    Tap("First");
    Tap("AboutTab");
    const std::pair<const char*, const char*> links[] = {{"Privacy", "/privacy/en"},
                                                         {"Terms", "/terms/en"},
                                                         {"Facebook", "/facebook"},
                                                         {"Instagram", "/instagram"},
                                                         {"Youtube", "/youtube"}};
    for (const auto& [button, page] : links) {
        Tap(button);
        EXPECT_THAT(CallsSince(), HasSubstr(page));
    }
}

TEST_F(SettingsTest, AFailedLogInClosesThePromptAndLeavesItsDialogAndNoBlock) {
    Open("FacebookPromptPopup");
    Tap("Ok");
    Tap("StandInCancel");
    Until({.popup = "WarningPopup"});
    game->Wait(1);
    // The exact match also proves that the prompt itself has closed; only the dialog about the
    // failure may remain.
    EXPECT_THAT(Driver::Sight::Popups(*game), ElementsAre("WarningPopup"));
    EXPECT_FALSE(Driver::Sight::IsBlocked(*game));
    EXPECT_FALSE(IsLoggedIn());
}

} // namespace
} // namespace Com::Pelvanto::Nyra
