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
    /// Runs a shell script, in which $game is the command for the game, and gives its exit status.
    int Run(std::string_view launcher, const std::string& script) const {
        Files::Write(played.Path() / "script",
                     fmt::format("game='{} --size {}x{} --data {}'\n{}\n", (Files::ProgramFolder() / "nyra").string(),
                                 window.width, window.height, played.Path().string(), script));
        // The display's own drivers keep memory to the end.
        return WEXITSTATUS(std::system(fmt::format("ASAN_OPTIONS=detect_leaks=0 {0} bash {1}/script >{1}/output 2>&1",
                                                   launcher, played.Path().string())
                                           .c_str()));
    }

    std::string Output() const { return Files::Read(played.Path() / "output"); }

    /// Clicks the points in turn, `rounds` times over, and then ends the game with SIGTERM.
    void Click(const std::vector<Vec2>& points, int rounds) const {
        std::string clicks;
        for (const Vec2& point : points) {
            const glm::ivec2 pixel = Driver::Flip(point);
            clicks +=
                fmt::format("xdotool mousemove --window $window {} {} sleep 0.1 click 1 sleep 0.1\n", pixel.x, pixel.y);
        }
        const std::string script =
            fmt::format("$game &\nwindow=$(timeout 120 xdotool search --sync --onlyvisible --name Nyra)\n"
                        "for round in $(seq {}); do\n{}done\nkill -TERM $!\nwait $!",
                        rounds, clicks);
        EXPECT_EQ(Run("xvfb-run --auto-servernum --server-args='-screen 0 1400x800x24'", script), 0) << Output();
    }

    int Saved(std::string_view key) const { return Util::Config::ConfigManager(played.Path()).GetInt(key); }

    Testing::TemporaryFolder played;
};

TEST_F(WindowTest, TakesRealClicksAndSavesWhenItIsEnded) {
    using Util::Constants::PreferencesConstants::PrivacyPolicyPrefs;
    Until({.popup = "PrivacyPolicyShortPopup"});
    const Vec2 agree = Driver::Sight::PointOn("Agree").value();

    // A slow machine gets more rounds.
    for (int rounds = 10; rounds <= 640 && Saved(PrivacyPolicyPrefs) == 0 && !HasFailure(); rounds *= 4) {
        Click({agree}, rounds);
    }
    EXPECT_EQ(Saved(PrivacyPolicyPrefs), 1);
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
