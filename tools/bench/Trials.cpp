/*
 * Runs the measured trials, each on a stage of its own, and returns their readings as JSON. A
 * trial brings the stage to a screen, gathers frame costs through `onDrawn` or reads the gauges
 * directly, and reduces them to medians, maxima and counts. Trials that compare drawing costs run
 * on the virtual clock, where drawing is switched on just for the frames that count. Those that
 * look at what a player waits for run in real time.
 */
#include "bench/Trials.h"

#include "bench/Gauges.h"
#include "bench/Process.h"
#include "bench/Stage.h"
#include "bench/Statistics.h"
#include "driver/MiniGames.h"
#include "driver/Sight.h"
#include "platform/async/ScriptedWaits.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Bench::Trials {

using namespace Com::Pelvanto::Nyra::PopupSystem::PopupConstants;
using Driver::Levels::Choice;
using Pace = Stage::Pace;

namespace {

constexpr int Rounds = 5;
constexpr int FramesPerRound = 60;
// A short look, used to warm up a screen before it is measured and to rank the levels by cost.
constexpr int FramesPerGlance = 15;
/// By then the effects that greet a screen have played out.
constexpr double SettlingSeconds = 3;
/// A level of the first case that the saved game has played, so that no story comes before its picture.
const Choice PlayedLevel{.episode = 1};

std::string NameOf(const Choice& level) {
    return fmt::format("{} {}-{}-{}", World::Get().SceneName(), level.story, level.episode, level.level);
}

// Turns drawing on for just these frames. The callback refers to the local `costs`, so it has to
// be cleared before returning. Drawing is left off afterwards, whatever `drawEvery` was before.
std::vector<FrameCost> Draw(Stage& stage, int frames) {
    std::vector<FrameCost> costs;
    stage.drawEvery = 1;
    stage.onDrawn = [&costs](const FrameCost& cost) { costs.push_back(cost); };
    stage.Game().RunFrames(frames);
    stage.onDrawn = nullptr;
    stage.drawEvery = 0;
    return costs;
}

Json CompareWithBareLoop(Stage& stage, const WindowOptions& window) {
    stage.Game().Wait(SettlingSeconds);
    // These costs are dropped, so that work done only when a screen is first drawn stays out of
    // the medians.
    Draw(stage, FramesPerGlance);
    std::vector<FrameCost> costs;
    std::vector<Json> bare;
    for (int round = 0; round < Rounds; ++round) {
        // The two sides take turns, so that a change in the machine's speed during the run touches
        // both. Five rounds give 300 game frames, but only five bare readings, each of which sums
        // up its own 60 frames.
        bare.push_back(RunBareLoop(window, FramesPerRound));
        std::ranges::copy(Draw(stage, FramesPerRound), std::back_inserter(costs));
    }
    // "allocating" counts the frames that allocated at all, because the count itself serves as the
    // predicate: 0, 3, 0, 7 gives 2.
    return {{"frame", Median(costs, &FrameCost::milliseconds)},
            {"processor", Median(costs, &FrameCost::processorMilliseconds)},
            {"bareFrame", Median(bare, [](const Json& run) { return run["frame"]; })},
            {"bareProcessor", Median(bare, [](const Json& run) { return run["processor"]; })},
            {"drawCalls", std::ranges::max(costs, {}, &FrameCost::drawCalls).drawCalls},
            {"bareDrawCalls", bare.front()["drawCalls"]},
            {"allocations", Median(costs, &FrameCost::allocations)},
            {"allocating", std::ranges::count_if(costs, &FrameCost::allocations)},
            {"frames", costs.size()}};
}

/// The longest of some frames, and how many took too long.
struct Hitch {
    double worst = 0;
    std::string where;
    int frames = 0;
    int late = 0;

    // A frame of exactly `LongestFrame` is not late. Between equally long frames the place of the
    // first is kept.
    void Note(double milliseconds, const std::string& place) {
        ++frames;
        late += milliseconds > LongestFrame ? 1 : 0;
        if (milliseconds > worst) {
            worst = milliseconds;
            where = place;
        }
    }

    Json ToJson() const { return {{"worst", worst}, {"where", where}, {"frames", frames}, {"late", late}}; }
};

} // namespace

Json Prepare(const SessionOptions& options) {
    Stage stage(options, Pace::Virtual);
    // Stories count from zero, so this goal is the first episode of the second case. The next call
    // then carries on from there to the dashboard.
    stage.Play({.episode = {{1, 0}}});
    stage.Play({.scene = "Dashboard"});
    return Json::object();
}

Json Start(const SessionOptions& options) {
    Stage stage(options, Pace::Real);
    Driver::Condition{.scene = "Dashboard"}.Await(stage.Game(), 60);
    // This is a reading of the gauge, not a difference. It and the scripted waits are taken before
    // the popups are closed, so that closing them counts in neither.
    const double home = Gauges::WallMilliseconds();
    const double scripted = ScriptedWaits::Get().Seconds() * 1000;
    stage.ClosePopups();

    const double play = Gauges::WallMilliseconds();
    Driver::Levels::Start(stage.Game(), PlayedLevel);
    return {
        {"firstFrameAt", std::to_string(home)}, {"scripted", scripted}, {"picture", Gauges::WallMilliseconds() - play}};
}

Json Frames(const SessionOptions& options) {
    Stage stage(options, Pace::Virtual);
    Json answer;
    stage.GoHome();
    answer["map"] = CompareWithBareLoop(stage, options.window);
    stage.Open(MarketPopup);
    answer["market"] = CompareWithBareLoop(stage, options.window);

    // Only a higher median replaces the busiest level, so the first of two equal ones stays.
    // Medians of 4, 6 and 6 milliseconds pick the second level.
    std::pair<double, Choice> busiest;
    int drawCalls = 0;
    for (const Choice& level : stage.Levels()) {
        stage.Enter(level);
        const std::vector<FrameCost> costs = Draw(stage, FramesPerGlance);
        drawCalls = std::max(drawCalls, std::ranges::max(costs, {}, &FrameCost::drawCalls).drawCalls);
        if (const double cost = Median(costs, &FrameCost::processorMilliseconds); cost > busiest.first) {
            busiest = {cost, level};
        }
    }
    // The loop has gone on to other levels since, so the busiest one is entered again for the full
    // comparison.
    stage.Enter(busiest.second);
    answer["level"] = CompareWithBareLoop(stage, options.window);
    answer["busiest"] = NameOf(busiest.second);
    answer["drawCalls"] = std::max(drawCalls, answer["level"]["drawCalls"].get<int>());
    return answer;
}

Json Hitches(const SessionOptions& options) {
    using namespace Revizidur::PopupSystem;
    Stage stage(options, Pace::Real);
    Driver::GameSession& game = stage.Game();
    stage.GoHome();

    Hitch playing;
    Hitch opening;
    bool wasLoading = false;
    // The exchange stands left of the `||` because it must run on each frame to remember the
    // state. With loading true, true, false, false, the first three frames are skipped and the
    // fourth is counted.
    stage.onDrawn = [&](const FrameCost& cost) {
        // The frame that takes the loading panel down ends a load, and is timed as part of it.
        if (const bool loading = Driver::Sight::IsLoading(game); std::exchange(wasLoading, loading) || loading) {
            return;
        }
        // A frame counts as opening only while the top popup is in that state; once it is open,
        // its frames count as playing, under the popup's key.
        const Ref<IPopup> top = game.Get<IPopupController>().GetTopPopup();
        (top && top->State() == PopupState::Opening ? opening : playing)
            .Note(cost.milliseconds, top ? top->PopupKey() : World::Get().SceneName());
    };

    for (const char* popup : {MarketPopup, InventoryPopup, CollectionPopup, DailyChallengePopup}) {
        stage.Open(popup);
        stage.ClosePopups();
    }
    stage.Enter(PlayedLevel);
    const Vec2 screen = Screen::Get().Size();
    // Zooms in and back out around the middle of the screen. On a screen 800 high the pinch goes
    // from 200 to 800 and then returns.
    game.Pinch(screen / 2.0F, screen.y / 4, screen.y, 1);
    game.Pinch(screen / 2.0F, screen.y, screen.y / 4, 1);
    // The saved game has played that level before, so no mini-game follows it of itself.
    stage.Play({.popup = LevelFinishedPopup});
    Driver::MiniGames::Start(game, 0);
    stage.Play({.popup = MiniGameOverPopup});
    // The callback refers to locals that are destroyed before the stage is, so it must be gone by
    // then.
    stage.onDrawn = nullptr;
    return {{"playing", playing.ToJson()}, {"opening", opening.ToJson()}};
}

Json Memory(const SessionOptions& options) {
    constexpr int DrawEvery = 20;
    Stage stage(options, Pace::Virtual);
    stage.drawEvery = DrawEvery;
    stage.GoHome();
    stage.Open(MarketPopup);
    stage.ClosePopups();

    const std::vector<Choice> levels = stage.Levels();
    Json answer;
    for (std::size_t played = 0; played < LateLevel; ++played) {
        // Starts over when the levels run out: with 12 of them, the thirteenth round plays the
        // first again. There must be at least one level.
        stage.Enter(levels[played % levels.size()]);
        stage.Play({.popup = LevelFinishedPopup});
        stage.Game().Wait(SettlingSeconds);
        stage.GoHome();
        // One reading follows each level, so the reading after five levels is at index 4.
        answer["resident"].push_back(Gauges::ResidentMegabytes());
    }
    answer["peak"] = Gauges::PeakMegabytes();
    return answer;
}

Json Undrawn(const SessionOptions& options) {
    // Read before the stage is built, so that starting the game counts towards the speed.
    const double start = Gauges::WallMilliseconds();
    Stage stage(options, Pace::Virtual);
    stage.Play({.episode = {{0, 4}}});
    // Counted in frames, because the time that the bot sleeps through costs nothing.
    const double played = static_cast<double>(FrameLoop::Get().FrameCount()) * Driver::GameSession::FrameSeconds;
    // The speed is game seconds per real second: 3600 seconds played in 60000 milliseconds give
    // 60.
    return {{"played", played}, {"speed", played * 1000 / (Gauges::WallMilliseconds() - start)}};
}

} // namespace Bench::Trials
