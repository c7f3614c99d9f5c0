/*
 * Plays dialog popups over a running level and checks what they show, what they log and when they
 * report their end. One model, filled in SetUp and altered by the tests, goes to the popups
 * through Open, together with a callback that adds to a shared count. The count is not reset
 * within a test, so an expected number includes the endings of earlier popups.
 */
#include "driver/Levels.h"
#include "platform/scene/World.h"
#include "platform/services/device/SystemLanguage.h"
#include "platform/text/Label.h"
#include "progression/models/DialogModel.h"
#include "support/GameTest.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra {
namespace {

using Revizidur::PopupSystem::IPopupController;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

class DialogTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The model has English lines only, so under Russian the speakers' names are translated
        // while the lines fall back to English.
        Preferences::Get().SetInt("selectedLanguage", static_cast<int>(SystemLanguage::Russian));
        Driver::Levels::Start(*game, {.level = 2});
        Until({.button = "Hud/Pause"});
        dialog.leftCharacter = {"MissNyra"};
        dialog.rightCharacter = {"Parrot.shocked", "Parrot.shocked", "Arthur"};
        dialog.count = 3;
        dialog.localizedTexts["en"] = {"Confounded lilies!", "Bless you.", "Tea, miss?"};
    }

    void Open(const std::string& key) {
        Get<IPopupController>().Open(key, {{"dialogModel", dialog}, {"onCompleted", [this] { ++completions; }}});
        Until({.popup = key});
    }

    LevelSystem::DialogModel dialog;
    int completions = 0;
};

TEST_F(DialogTest, OneTapFinishesALineAndTheNextTurnsToTheOtherSide) {
    Open("DialogPopup");
    Tap("Next");
    game->Wait(0.3);
    EXPECT_THAT(Texts(), IsSupersetOf({"Адмирал", "Confounded lilies!"}));
    EXPECT_EQ(World::Get().Find("Box/Line")->Require<Label>().MaxVisibleCharacters(), Label::AllCharacters);
    Tap("Next");
    // Two seconds let the line write itself out, so that the next single tap turns the page
    // instead of finishing the line.
    game->Wait(2);
    EXPECT_THAT(Texts(), IsSupersetOf({"Мисс Нира", "Bless you."}));
    Tap("Next");
    game->Wait(2);
    EXPECT_THAT(Texts(), IsSupersetOf({"Артур", "Tea, miss?"}));
    EXPECT_EQ(completions, 0);
    Tap("Next");
    game->Tap(Vec2(600, 300));
    game->Wait(1);
    EXPECT_EQ(completions, 1);

    std::vector<std::string> events;
    for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
        if (call.call.starts_with("Dialog")) {
            // The step number is joined to the name, as in DialogStepRead0; the closing DialogRead
            // carries no step and stays bare.
            events.push_back(call.call + call.args.value("Progression_5", ""));
        }
    }
    EXPECT_THAT(events, ElementsAre("DialogStepRead0", "DialogStepRead1", "DialogStepRead2", "DialogRead"));
}

TEST_F(DialogTest, TheOpenerAlwaysHearsOfTheEnd) {
    dialog.leftCharacter = {"Nobody"};
    dialog.rightCharacter = {};
    // The count exceeds the three texts and the only speaker is unknown, yet the opener must still
    // be called back.
    dialog.count = 5;
    Open("DialogPopup");
    Play({.button = "Hud/Pause"});
    game->Wait(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Nobody")));

    dialog.leftCharacter = {"MissNyra"};
    Open("DialogPopup");
    game->Wait(0.2);
    Open("Story0Episode0Popup");
    // The second popup has had no tap yet, so this ending is that of the dialog it replaced.
    EXPECT_EQ(completions, 2);
    Tap("Next");
    game->Tap(Vec2(600, 300));
    game->Wait(1);
    EXPECT_EQ(completions, 3);

    // With game time stopped, the popup must still come to its end, and without a tap.
    FrameLoop::Get().SetTimeScale(0);
    Open("StoryCompletedPopup");
    game->Wait(3.5);
    EXPECT_EQ(completions, 4);
}

} // namespace
} // namespace Com::Pelvanto::Nyra
