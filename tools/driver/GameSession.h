#pragma once

#include "platform/app/Engine.h"
#include "platform/async/TimeSource.h"
#include "platform/local/Switchboard.h"

namespace Driver {

using namespace Platform;

struct SessionOptions {
    std::filesystem::path dataFolder;
    WindowOptions window{.offscreen = true};
    /// In the device's zone.
    DateTime clock{2030, 1, 7, 10};
    std::uint64_t seed = 1;
    bool silent = true;
    /// Takes the place of the virtual clock, which suspending and setting the clock need. It must outlive the session.
    const TimeSource* time = nullptr;
    /// Runs one frame, and may draw it too.
    std::function<void(Engine&)> runFrame = [](Engine& engine) { engine.loop.RunFrame(); };
};

/// One run of the whole game without a display, on a virtual clock, with the hands of a player. The game starts with
/// the first frame. Points are the screen's pixels from its bottom left, as in the game.
class GameSession {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit GameSession(const SessionOptions& options);
    ~GameSession();

    /// As closing the window does: the game saves. Safe to repeat, and the session's end does it too.
    void Quit();

    Engine& GetEngine() { return engine; }
    bool IsStarted() const { return started; }
    double Seconds() const { return engine.loop.Time(Clock::Real); }

    /// One of the application's services; starts the game if need be.
    template <class T>
    T& Get() {
        Start();
        return engine.services.Get<T>();
    }

    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until `holds` does; false when the time runs out first.
    bool RunUntil(const std::function<bool()>& holds, double timeout = 60);

    /// Runs frames until `task` ends, and gives its outcome.
    template <class T>
    T Await(const Task<T>& task, double timeout = 60) {
        RunUntil([&task] { return task.IsDone(); }, timeout);
        return task.Result();
    }

    void Tap(Vec2 point);
    /// Taps a visible node, given by the end of its path, where a tap would reach it if there is such a place. Throws
    /// when there is no such node.
    void Tap(std::string_view pathEnd);
    /// One finger through `points`, at an even pace from each to the next.
    void Drag(const std::vector<Vec2>& points, double seconds);
    void Pinch(Vec2 center, float fromDistance, float toDistance, double seconds);

    /// Pauses the game, lets time pass without frames, and resumes it.
    void Suspend(double seconds);
    void SetClock(DateTime local) { time.SetUtcNow(local.ToUtc()); }
    /// Scripts a stand-in, a cloud function, "downloads" or "web".
    void Script(const std::string& service, ServiceMode mode, std::optional<Json> reply = {});

    void Screenshot(const std::filesystem::path& file);

    /// What the game has written to its error log since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    const std::vector<std::string>& Errors() const { return errors; }

private:
    void Start();
    static Task<> HoldRequest(const std::map<std::string, ServiceMode>* modes, std::string service);

    std::vector<std::string> errors;
    Log::Capture capture;
    std::map<std::string, ServiceMode> modes;
    std::function<void(Engine&)> runFrame;
    VirtualTime time;
    Engine engine;
    bool started = false;
    bool hasQuit = false;
};

} // namespace Driver
