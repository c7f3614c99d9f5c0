/*
 * Feeds JSON command lines to the driver and checks the JSON answers, as well as the effects on
 * the game session behind them. The first two tests share the fixture's session, which a command
 * starts only when it needs the game; the last one builds sessions of its own to compare whole
 * runs. Commands that set up services or preferences come before the first one that plays, so that
 * the starting game already finds them.
 */
#include "core/config/ConfigManager.h"
#include "driver/Commands.h"
#include "support/GameTest.h"

namespace Driver {
namespace {

using ::testing::HasSubstr;

/// The driver's commands as a script sees them.
class DriverTest : public Testing::GameTest {
protected:
    // Besides success, this demands that the command left no game errors behind, so a test that
    // expects a refusal has to call Execute itself.
    Json Do(std::string_view line) {
        Json answer = Execute(*game, line);
        EXPECT_EQ(answer["ok"], true) << line << answer;
        EXPECT_EQ(answer["errors"], Json::array()) << line;
        return answer;
    }
};

TEST_F(DriverTest, ABadCommandIsRefusedAndStartsNothing) {
    // Each line breaks a different rule: bad syntax, an unknown command, a missing or negative
    // argument, a point with one coordinate, or a well-formed date that no calendar has, such as
    // 30 February.
    for (const char* line : {
             "nonsense",
             R"({"do": "dance"})",
             R"({"do": "wait"})",
             R"({"do": "wait", "seconds": -1})",
             R"({"do": "until", "timeout": 1})",
             R"({"do": "drag", "from": [1], "to": [2, 3]})",
             R"({"do": "clock", "set": "2030-02-30T10:00:00"})",
             R"({"do": "network", "kind": "wifi"})",
             R"({"do": "preferences", "set": 5})",
             R"({"do": "service", "name": "shop", "mode": "fail"})",
             R"({"do": "service", "name": "store", "mode": "break"})",
         }) {
        const Json answer = Execute(*game, line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_NE(answer.at("error"), "") << line;
    }
    EXPECT_FALSE(game->IsStarted());
}

TEST_F(DriverTest, AScriptSetsTheStageLooksTapsAndHasItsSaveWhenQuitAnswers) {
    // The policy is a string that itself holds JSON, hence the escaped quotes. Its version, 7, is
    // looked for in the save at the end.
    Do(R"({"do": "service", "name": "remoteConfig", "mode": "ok",
           "reply": {"nyra_privacy_policy": "{\"version\": 7, \"text\": {\"en\": \"Small print\"}}"}})");
    EXPECT_EQ(Do(R"({"do": "preferences", "set": {"hint": 42}})")["values"]["hint"], 42);
    Do(R"({"do": "until", "button": "Agree"})");
    const Json look = Do(R"({"do": "look"})");
    EXPECT_EQ(look.at("balances").at("hint"), 42);
    EXPECT_THAT(Do(R"({"do": "calls"})")["calls"].dump(), HasSubstr(R"("service":"remoteConfig","call":"Fetch")"));
    // Asking for the calls empties the log, so a second request at once finds none.
    EXPECT_EQ(Do(R"({"do": "calls"})")["calls"], Json::array());

    const Json& buttons = look.at("buttons");
    const auto agree =
        std::ranges::find_if(buttons, [](const Json& button) { return button.at("node").dump().contains("/Agree"); });
    ASSERT_NE(agree, buttons.end());
    // The rectangle is x, y, width and height. Its middle is tapped in whole pixels: x 100 and
    // width 51 give 125.
    const auto [x, y, width, height] = agree->at("rect").get<std::array<int, 4>>();
    Do(fmt::format(R"({{"do": "tap", "x": {}, "y": {}}})", x + width / 2, y + height / 2));
    Do(R"({"do": "until", "scene": "Intro"})");
    Do(R"({"do": "quit"})");
    EXPECT_TRUE(FrameLoop::Get().IsQuitRequested());
    // A new ConfigManager reads the folder afresh, so this finds the 7 only if the save was on
    // disk by the time quit answered.
    EXPECT_EQ(Com::Pelvanto::Nyra::Util::Config::ConfigManager(folder.Path()).GetInt("currentPrivacyPolicyVersion"), 7);
}

TEST(DriverRunTest, TheSameSeedClockAndInputGiveTheSameRun) {
    // Each run has a new folder, so no save carries over. The folder is declared before the
    // session and therefore outlives it.
    const auto run = [](std::uint64_t seed) {
        const Testing::TemporaryFolder folder;
        GameSession game({.dataFolder = folder.Path(), .seed = seed});
        std::string answers;
        for (const char* line : {R"({"do": "play", "scene": "Dashboard"})", R"({"do": "monkey", "actions": 20})",
                                 R"({"do": "look"})", R"({"do": "calls"})"}) {
            answers += Execute(game, line).dump();
        }
        return answers;
    };
    const std::string first = run(1);
    EXPECT_EQ(run(1), first);
    // A different seed must change the answers, or the equality above would prove nothing about
    // the seed.
    EXPECT_NE(run(2), first);
}

} // namespace
} // namespace Driver
