/*
 * Drives one game session to the screens that are measured, and puts its own frame function into
 * the session's options, so that the frames the session runs pass through here. At the virtual
 * pace a frame is drawn only when its number fits `drawEvery`; at the real pace each one is paced
 * and drawn. A drawn frame is timed until the graphics work is done, and its cost goes to
 * `onDrawn`, which callers set before a measurement and clear after it.
 */
#include "bench/Stage.h"

#include "bench/Allocations.h"
#include "bench/Gauges.h"
#include "core/flow/GameManager.h"
#include "driver/bot/Bot.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/IPopupController.h"

#include <GLES3/gl3.h>

namespace Bench {

using namespace Com::Pelvanto::Nyra;
using Revizidur::PopupSystem::IPopupController;

namespace {

/// Long enough for the home screen to bring up whatever it has to say.
constexpr double QuietSeconds = 1;

} // namespace

// `game` is declared last, so the clock, the pacer, `drawEvery` and `onDrawn` exist before the
// session can run a frame. Keep that order.
Stage::Stage(Driver::SessionOptions options, Pace pace) : time(options.clock.ToUtc()), game(Directed(options, pace)) {}

std::vector<Driver::Levels::Choice> Stage::Levels() {
    const auto& levels = game.Get<LevelSystem::ILevelSystemController>();
    std::vector<Driver::Levels::Choice> choices;
    for (int story = 0; story < levels.GetNumberOfStories(); ++story) {
        for (int episode = 0; episode < levels.GetStory(story).value().numberOfEpisodes; ++episode) {
            // A later level overwrites an earlier one of its kind: kinds A, A, B, A leave A with
            // level 3 and B with level 2.
            std::map<LevelSystem::GameType, int> lastOfKind;
            for (int level = 0; level < levels.GetEpisode(story, episode).numberOfLevels; ++level) {
                lastOfKind[levels.GetLevel(story, episode, level).gameType] = level;
            }
            for (const auto& [kind, level] : lastOfKind) {
                choices.push_back({story, episode, level});
            }
        }
    }
    return choices;
}

void Stage::GoHome() {
    Driver::Levels::PassBootGate(game);
    if (World::Get().SceneName() != "Dashboard") {
        game.Get<Manager::GameManager>().OpenDashboard(Manager::DashboardOpenStatus::FromGame);
    }
    Driver::Condition{.scene = "Dashboard"}.Await(game, 60);
    ClosePopups();
}

void Stage::Enter(const Driver::Levels::Choice& level) {
    Driver::Levels::Start(game, level);
    Play({.button = "Hud/Pause"});
}

void Stage::Open(const std::string& popup) {
    if (!game.Await(game.Get<IPopupController>().OpenTopAsync(popup, {}, true))) {
        throw std::runtime_error(popup + " did not open");
    }
}

void Stage::ClosePopups() {
    auto& popups = game.Get<IPopupController>();
    // Closing one popup may bring up the next, so the loop ends only after a whole quiet second
    // without any.
    while (game.RunUntil([&] { return popups.HasPopup(); }, QuietSeconds)) {
        game.Wait(QuietSeconds);
        game.Await(popups.CloseAllAsync());
    }
}

void Stage::Play(const Driver::Condition& goal) {
    Driver::Bot::Play(game, goal);
}

Driver::SessionOptions Stage::Directed(Driver::SessionOptions options, Pace pace) {
    if (pace == Pace::Virtual) {
        // Both frame functions hold `this`, so the stage must stay at its address while the
        // session lives.
        options.runFrame = [this](Engine& engine) { RunVirtualFrame(engine); };
    } else {
        options.time = &time;
        options.runFrame = [this](Engine& engine) {
            pacer.AwaitFrame(engine.loop);
            DrawFrame(engine);
        };
    }
    return options;
}

void Stage::RunVirtualFrame(Engine& engine) {
    // The test for zero comes first because it guards the division. With 20, frames 20, 40 and 60
    // are drawn.
    if (drawEvery > 0 && engine.loop.FrameCount() % drawEvery == 0) {
        DrawFrame(engine);
    } else {
        engine.loop.RunFrame();
    }
}

void Stage::DrawFrame(Engine& engine) {
    const FrameCost before{Gauges::WallMilliseconds(), Gauges::ProcessorMilliseconds(), AllocationCount()};
    engine.loop.RunFrame();
    engine.renderer.Present();
    // Waits for the graphics commands to finish, so that their time falls into this frame and not
    // into a later one.
    glFinish();
    if (onDrawn) {
        onDrawn({Gauges::WallMilliseconds() - before.milliseconds,
                 Gauges::ProcessorMilliseconds() - before.processorMilliseconds, AllocationCount() - before.allocations,
                 engine.renderer.DrawCalls()});
    }
}

} // namespace Bench
