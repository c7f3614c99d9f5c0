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
/// A display that paces the frames itself is given this much room, so that the two do not beat against each other.
constexpr std::chrono::milliseconds DisplaySlack(3);
constexpr int IdleMilliseconds = 250;

void HandleWindowEvent(const SDL_WindowEvent& event, FrameLoop& loop) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return loop.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return loop.SetFocused(false);
    default:
        return;
    }
}

} // namespace

void RunOnDesktop(Engine& engine, const Task<>& start) {
    FrameLoop& loop = engine.loop;
    const Finally quit([&loop] { loop.Quit(); });
    InputPump pump(engine.interface.input, &engine.window.Handle());
    SdlDesktop desktop(engine.window.Handle());
    engine.standIns.SetDesktop(&desktop);
    const Finally forgetDesktop([&engine] { engine.standIns.SetDesktop(nullptr); });

    // SDL turns SIGINT and SIGTERM into the quit event too.
    Lifetime polling;
    loop.On(Phase::Input).Subscribe(polling, [&] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) {
                loop.RequestQuit();
            } else if (event.type == SDL_WINDOWEVENT) {
                HandleWindowEvent(event.window, loop);
            }
            pump.Handle(event);
        }
    });

    while (!loop.IsQuitRequested()) {
        const auto frameStart = SteadyClock::now();
        loop.SetPaused(engine.window.IsMinimized());
        if (loop.Paused().Value()) {
            SDL_Delay(IdleMilliseconds);
            if (SDL_QuitRequested()) {
                loop.RequestQuit();
            }
            continue;
        }
        engine.window.UpdateScreen();
        loop.RunFrame();
        if (start.IsDone()) {
            start.Result();
        }
        engine.renderer.Present();
        std::this_thread::sleep_until(frameStart + FrameTime -
                                      (engine.window.IsSynchronized() ? DisplaySlack : DisplaySlack.zero()));
    }
}

} // namespace Platform
