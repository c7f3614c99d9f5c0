/*
 * Drives the application on a desktop, frame after frame, until a quit is requested. Running
 * frames take their events in the Input phase; while the window is minimised no frame runs, so the
 * loop calls the same handler itself. Scope guards detach the desktop and quit the loop on the way
 * out, also when an exception ends it.
 */
#include "platform/app/DesktopLoop.h"

#include "platform/app/Engine.h"
#include "platform/app/FramePacer.h"
#include "platform/async/Finally.h"
#include "platform/input/InputPump.h"
#include "platform/local/SdlDesktop.h"

#include <SDL.h>

namespace Platform {
namespace {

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

    for (FramePacer pacer; !loop.IsQuitRequested();) {
        loop.SetPaused(engine.window.IsMinimized());
        if (loop.Paused().Value()) {
            // Given no event to fill, SDL leaves the one that woke it in the queue, where
            // handleEvents finds it. That is how a restore or a quit gets through while paused.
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
        pacer.AwaitFrame(loop);
    }
}

} // namespace Platform
