#include "core/config/ConfigManager.h"
#include "core/config/PreferencesConstants.h"
#include "driver/Look.h"
#include "platform/storage/Files.h"
#include "support/GameTest.h"

#include <sys/wait.h>

namespace Com::Pelvanto::Nyra {
namespace {

using ::testing::HasSubstr;

/// Runs the program that players run, in a real window on a virtual display.
class WindowTest : public Testing::GameTest {
protected:
    struct Step {
        Vec2 point;
        std::string event;
    };

    WindowTest() {
        window.width = 780;
        window.height = 360;
        Restart();
    }

    /// Runs a shell script, in which $game is the command for the game, and gives its exit status.
    int Run(std::string_view launcher, const std::string& script) const {
        Files::Write(played.Path() / "script",
                     fmt::format("game='{} --size {}x{} --data {}'\n{}\n", (Files::ProgramFolder() / "nyra").string(),
                                 window.width, window.height, played.Path().string(), script));
        return WEXITSTATUS(
            std::system(fmt::format("{0} bash {1}/script >{1}/output 2>&1", launcher, played.Path().string()).c_str()));
    }

    std::string Output() const { return Files::Read(played.Path() / "output"); }

    /// Clicks each step's point until the game reports its event, and at last ends the game with SIGTERM, marking the
    /// moment with the file `quitting`.
    int Click(const std::vector<Step>& steps) const {
        std::string script = "$game --log-calls &\ntrap \"kill $!\" EXIT\n"
                             "window=$(timeout 120 xdotool search --sync --onlyvisible --name Nyra) || exit\n";
        for (const Step& step : steps) {
            const glm::ivec2 pixel = Driver::Flip(step.point);
            script += fmt::format("until grep -q '^analytics {} ' {}/output; do\n"
                                  "    ((SECONDS < 900)) || exit\n"
                                  "    xdotool mousemove --window $window {} {} sleep 0.2 click 1 sleep 0.2 || exit\n"
                                  "done\n",
                                  step.event, played.Path().string(), pixel.x, pixel.y);
        }
        script += fmt::format("trap - EXIT\ntouch {}\nkill -TERM $!\nwait $!", (played.Path() / "quitting").string());
        return Run("xvfb-run --auto-servernum --server-args='-screen 0 1400x800x24'", script);
    }

    int Saved(std::string_view key) const { return Util::Config::ConfigManager(played.Path()).GetInt(key); }

    Testing::TemporaryFolder played;
};

TEST_F(WindowTest, RealClicksLeadFromAFirstStartToAFoundObjectAndEndingItSaves) {
    // A rehearsal without a window shows where to click. A click on the object passes the dialogs before it, too.
    const auto rehearse = [this](const std::string& button, const std::string& event) {
        Play({.button = button});
        return Step{Driver::Sight::PointOn(button).value(), event};
    };
    Until({.popup = "PrivacyPolicyShortPopup"});
    const std::vector steps{rehearse("Agree", "PrivacyPolicy"), rehearse("Skip", "DashboardTabView"),
                            rehearse("CreatedViews/Object_4", "ObjectFound")};

    ASSERT_EQ(Click(steps), 0) << Output();
    EXPECT_EQ(Saved(Util::Constants::PreferencesConstants::PrivacyPolicyPrefs), 1);
    // Written as it closed, and not by an earlier save that happened to come first.
    EXPECT_GE(std::filesystem::last_write_time(played.Path() / "Data" / "Config.data"),
              std::filesystem::last_write_time(played.Path() / "quitting"));
}

TEST_F(WindowTest, WithoutADisplayItSaysSoInOneLine) {
    EXPECT_EQ(
        Run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + played.Path().string(), "$game"),
        1);
    EXPECT_THAT(Output(), HasSubstr("display"));
    EXPECT_EQ(std::ranges::count(Output(), '\n'), 1) << Output();
}

} // namespace
} // namespace Com::Pelvanto::Nyra
