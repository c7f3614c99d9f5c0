#include "platform/app/DesktopLoop.h"

#include "platform/app/Engine.h"
#include "platform/async/Finally.h"
#include "platform/input/InputPump.h"
#include "platform/local/SdlDesktop.h"

#include <SDL.h>

#include <thread>

namespace Platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds FrameTime(1'000'000'000 / 60);
constexpr int IdleMilliseconds = 250;

void HandleEvent(const SDL_Event& event, FrameLoop& loop) {
    // SDL turns SIGINT and SIGTERM into the quit event too.
    if (event.type == SDL_QUIT) {
        loop.RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        loop.SetFocused(true);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        loop.SetFocused(false);
    }
}

} // namespace

void RunOnDesktop(Engine& engine, const Task<>& start) {
    FrameLoop& loop = engine.loop;
    const Finally quit([&loop] { loop.Quit(); });
    InputPump pump(engine.interface.input, engine.window);
    SdlDesktop desktop(engine.window.Handle());
    engine.standIns.SetDesktop(&desktop);
    const Finally forgetDesktop([&engine] { engine.standIns.SetDesktop(nullptr); });

    const auto handleEvents = [&] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            HandleEvent(event, loop);
            pump.Handle(event);
        }
    };
    Lifetime polling;
    loop.On(Phase::Input).Subscribe(polling, handleEvents);

    for (auto due = SteadyClock::now(); !loop.IsQuitRequested();) {
        loop.SetPaused(engine.window.IsMinimized());
        if (loop.Paused().Value()) {
            SDL_WaitEventTimeout(nullptr, IdleMilliseconds);
            handleEvents();
            continue;
        }
        engine.window.UpdateScreen();
        loop.RunFrame();
        if (start.IsDone()) {
            start.Result();
        }
        engine.renderer.Present();

        // The frames keep to a timetable, because a display may be faster or only claim to pace them. One that does
        // pace them leaves nothing to wait for, and a late frame is not made up.
        due = std::max(due + FrameTime, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace Platform
