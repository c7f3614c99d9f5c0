#pragma once

#include "driver/Progress.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Testing {

/// The whole game over an empty data folder. It starts with the first frame, so a test can set the stage before
/// that. The test fails if it leaves anything in the error log.
class GameTest : public ::testing::Test {
protected:
    GameTest() { game.emplace(Options()); }

    void TearDown() override { EXPECT_THAT(game->TakeErrors(), ::testing::IsEmpty()); }

    /// Quits, and readies another run on the same data folder, `secondsLater` by the wall clock.
    void Restart(double secondsLater = 0) {
        EXPECT_THAT(game->TakeErrors(), ::testing::IsEmpty());
        Driver::SessionOptions options = Options();
        options.clock = Platform::DateTime::Now().AddSeconds(secondsLater);
        game.reset();
        game.emplace(options);
    }

    /// Runs frames until the condition holds, and throws with what is on the screen when it does not.
    void Until(const Driver::Condition& condition, double timeout = 60) { condition.Await(*game, timeout); }

    /// Lets the bot play until the condition holds.
    void Play(const Driver::Condition& condition) { Driver::Bot::Play(*game, condition); }

    /// Waits until a tap would reach that button, and taps it.
    void Tap(const std::string& pathEnd) {
        Until({.button = pathEnd});
        game->Tap(pathEnd);
    }

    /// The texts on the screen.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        std::ranges::transform(Driver::Sight::Texts(), std::back_inserter(texts), &Driver::Sight::Text::text);
        return texts;
    }

    /// Those at or below a node of that name; with a `label`, only from nodes whose names end so.
    static std::vector<std::string> TextsOf(const std::string& name, std::string_view label = {}) {
        std::vector<std::string> texts;
        for (const Driver::Sight::Text& text : Driver::Sight::Texts()) {
            if (const std::string path = text.node->Path();
                (path + '/').contains('/' + name + '/') && path.ends_with(label)) {
                texts.push_back(text.text);
            }
        }
        return texts;
    }

    template <class T>
    T& Get() {
        return game->Get<T>();
    }

    TemporaryFolder folder;
    Platform::WindowOptions window{.offscreen = true};
    std::optional<Driver::GameSession> game;

private:
    Driver::SessionOptions Options() const { return {.dataFolder = folder.Path(), .window = window}; }
};

} // namespace Testing
