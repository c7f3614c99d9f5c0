/*
 * Runs the engine frame by frame on a virtual clock and feeds it a player's fingers. Gestures,
 * waits and RunUntil come down to RunFrames, which moves the clock one step before each frame.
 * Whichever call comes first boots the game through Start. What Script sets is kept in `modes`,
 * where the web gate looks it up for each request.
 */
#include "driver/GameSession.h"

#include "BuildSettings.h"
#include "core/boot/ProjectInstaller.h"
#include "driver/Sight.h"
#include "platform/async/Wait.h"
#include "platform/storage/Files.h"

namespace Driver {
namespace {

constexpr int FramesPressed = 3;

// At least one frame, so 0.5 seconds give 30 and 0 gives 1. Drag and Pinch divide by the result.
int FramesIn(double seconds) {
    return std::max(1, RoundToInt(seconds / GameSession::FrameSeconds));
}

EngineOptions ToEngineOptions(const SessionOptions& options) {
    return {options.dataFolder, options.window, std::string(Com::Pelvanto::Nyra::BuildSettings::ContentAddress),
            options.seed, options.silent};
}

} // namespace

// Members are built in the order of their declaration: the error list before the capture that
// fills it, and the time before the engine that is given it.
GameSession::GameSession(const SessionOptions& options)
    : capture([this](std::string_view message) { errors.emplace_back(message); }), runFrame(options.runFrame),
      time(options.clock.ToUtc()), engine(ToEngineOptions(options), options.time != nullptr ? *options.time : time) {
    engine.network.SetReachability(Reachability::LocalArea);
    // The `calls` command answers with them.
    engine.standIns.KeepCalls();
    engine.web.SetGate([this](const WebRequest& request) {
        return HoldRequest(&modes, request.purpose == WebPurpose::Web ? "web" : "downloads");
    });
}

GameSession::~GameSession() {
    Quit();
}

void GameSession::Quit() {
    if (!std::exchange(hasQuit, true)) {
        engine.loop.Quit();
    }
}

void GameSession::RunFrames(int count) {
    Start();
    for (int i = 0; i < count; ++i) {
        time.Advance(FrameSeconds);
        runFrame(engine);
    }
}

void GameSession::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

// The condition is tested before a frame runs, so in a started game one that holds already costs
// no frame, and a timeout of 0 allows a single test.
bool GameSession::RunUntil(const std::function<bool()>& holds, double timeout) {
    Start();
    for (const double end = Seconds() + timeout; !holds(); RunFrames()) {
        if (Seconds() >= end) {
            return false;
        }
    }
    return true;
}

void GameSession::Tap(Vec2 point) {
    Drag({point, point}, FramesPressed * FrameSeconds);
}

void GameSession::Tap(std::string_view pathEnd) {
    const std::optional<Vec2> point = Sight::PointOn(pathEnd);
    if (!point) {
        throw std::runtime_error(fmt::format("There is no \"{}\" on the screen", pathEnd));
    }
    Tap(*point);
}

// The legs share `seconds` evenly, whatever their lengths: three points in 1 second make two legs
// of 30 frames. A single point makes no leg, and an empty list throws before anything is pressed.
void GameSession::Drag(const std::vector<Vec2>& points, double seconds) {
    Start();
    Input& input = engine.interface.input;
    input.Press(0, points.at(0));
    const int frames = FramesIn(seconds / static_cast<double>(std::max<size_t>(points.size() - 1, 1)));
    for (size_t leg = 1; leg < points.size(); ++leg) {
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames();
            input.Move(0, Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(frames)));
        }
    }
    // The last Move comes after its frame, so one more must run for the game to see the finger at
    // the end before it lifts.
    RunFrames();
    input.Lift(0, points.back());
    RunFrames();
}

// Both fingers lie level with the center, half the distance to each side: around x = 300, going
// from 100 to 200 moves them from 250 and 350 to 200 and 400.
void GameSession::Pinch(Vec2 center, float fromDistance, float toDistance, double seconds) {
    Start();
    const auto both = [&](void (Input::*act)(int, Vec2), float distance) {
        (engine.interface.input.*act)(0, center - Vec2(distance / 2, 0));
        (engine.interface.input.*act)(1, center + Vec2(distance / 2, 0));
        RunFrames();
    };
    both(&Input::Press, fromDistance);
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        both(&Input::Move, Lerp(fromDistance, toDistance, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    both(&Input::Lift, toDistance);
}

void GameSession::Suspend(double seconds) {
    Start();
    engine.loop.SetPaused(true);
    // A negative span counts as none, so the clock cannot go back.
    time.Advance(std::max(seconds, 0.0));
    engine.loop.SetPaused(false);
    RunFrames();
}

void GameSession::Script(const std::string& service, ServiceMode mode, std::optional<Json> reply) {
    modes[service] = mode;
    engine.standIns.Script(service, mode, std::move(reply));
}

void GameSession::Screenshot(const std::filesystem::path& file) {
    Files::Write(file, engine.renderer.Screenshot().EncodePng());
}

void GameSession::Start() {
    // The flag goes up before the wait, because Await runs frames through RunUntil and RunFrames,
    // which both call Start. The other way round, the boot would call itself without end.
    if (!std::exchange(started, true)) {
        Await(Com::Pelvanto::Nyra::Installer::ProjectInstaller::Start(engine));
    }
}

// The mode is read through the pointer each time, so a later Script reaches a request that is
// already waiting. `service` is taken by value because a reference could dangle while the
// coroutine is suspended.
Task<> GameSession::HoldRequest(const std::map<std::string, ServiceMode>* modes, std::string service) {
    const auto mode = [&] { return modes->contains(service) ? modes->at(service) : ServiceMode::Ok; };
    if (mode() == ServiceMode::Hang) {
        co_await EndsWithin(WaitWhile([&] { return mode() == ServiceMode::Hang; }), Switchboard::TimeLimitSeconds);
    }
    // Read anew after the wait: a service set to Ok in the meantime lets the request through, and
    // one in another mode fails it.
    if (mode() != ServiceMode::Ok) {
        throw WebError("The server does not answer");
    }
}

} // namespace Driver
