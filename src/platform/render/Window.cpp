/*
 * Opens an SDL window with an OpenGL ES 3 context and keeps the Screen in step with its size. All
 * that belongs to SDL sits in Native, which MakeCurrent creates once: in the constructor for a
 * visible window, and at the first need for an offscreen one. UpdateScreen and Swap work on that
 * Native, so for a visible window each frame updates the Screen, draws and then swaps. An
 * offscreen window keeps the Screen at the size from its options.
 */
#include "platform/render/Window.h"

#include "platform/render/Screen.h"
#include "platform/render/gl/Letterbox.h"
#include "platform/storage/QuietErrors.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

#include <csignal>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int MinimumWidth = 480;
constexpr int MinimumHeight = 270;
/// Leaves room for the window's frame.
constexpr float LargestShareOfDisplay = 0.9F;

// Call it straight after the SDL call that failed, before another one can replace SDL's error
// text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Keeps SDL's video running.
struct Video {
    // The hints come before SDL_InitSubSystem, because SDL chooses its driver and installs its
    // signal handlers there.
    explicit Video(bool offscreen) {
        if (offscreen) {
            // The override priority wins even over a driver that the environment names. As the
            // hint is then set, FellBackToNoDisplay does not take this driver for a fallback.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // SDL leaves the signal alone when it is ignored, as it is in a job that a script starts in the background.
            std::signal(SIGINT, SIG_DFL);
        }
        // By default the X library ends the process over a missing OpenGL driver, where SDL would report it.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("There is no display");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// SDL falls back to a driver that shows nothing when it finds no display; that is of use only when asked for.
bool FellBackToNoDisplay() {
    // Video must be running by now: SDL gives a null name before that, which a string_view cannot
    // take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

glm::ivec2 StartingSize(const WindowOptions& options) {
    const Vec2 wanted(options.width, options.height);
    SDL_Rect display{};
    if (!options.fitsDisplay || SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return wanted;
    }
    const Vec2 room = Vec2(display.w, display.h) * LargestShareOfDisplay / wanted;
    return wanted * std::min({room.x, room.y, 1.0F});
}

SDL_Window* Open(const WindowOptions& options) {
    if (FellBackToNoDisplay()) {
        throw std::runtime_error("There is no display");
    }
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why Pixels and Density are measured apart.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const glm::ivec2 size = StartingSize(options);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        Fail("Cannot open a window with OpenGL ES 3");
    }
    SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    return window;
}

} // namespace

struct Window::Native {
    explicit Native(const WindowOptions& options)
        : video(options.offscreen), window(Open(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
        if (!context) {
            Fail("OpenGL ES 3 is not available");
        }
        // Offscreen, a swap does not wait for a display's refresh; otherwise it waits for one.
        SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    }

    glm::ivec2 Pixels() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    /// Pixels to each of the points that mouse events count in.
    float Density() const {
        // 2600 pixels across 1300 points give 2. The width is taken as at least 1 to avoid
        // dividing by zero.
        int points = 0;
        SDL_GetWindowSize(window.get(), &points, nullptr);
        return static_cast<float>(Pixels().x) / static_cast<float>(std::max(points, 1));
    }

    // The order of these members matters. Each is built from those above it, and they are
    // destroyed in reverse: the letterbox while the context still exists, then the context, the
    // window and lastly SDL's video.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    Letterbox letterbox;
};

Window::Window(WindowOptions windowOptions) : options(std::move(windowOptions)) {
    Screen::Get().Resize(options.width, options.height);
    if (!options.offscreen) {
        // Creates native, which UpdateScreen reads without a check.
        MakeCurrent();
        UpdateScreen();
    }
}

Window::~Window() = default;

void Window::UpdateScreen() {
    if (options.offscreen) {
        return;
    }
    // The fitted size can differ from the window's pixels; ToScreen allows for the difference.
    const glm::ivec2 size = Letterbox::Fit(native->Pixels());
    Screen::Get().Resize(size.x, size.y);
    Screen::Get().SetDpi(Screen::DefaultDpi * native->Density());
}

// Scales points to pixels, takes off the margin on each side and turns y over. With a density of
// 1, a window of 1000 by 700 and a screen of 1000 by 600, the margin is 50 at the top, so (10, 60)
// becomes pixel (10, 10) and then (10, 590). Offscreen there may be no native window to ask, so
// the point counts as pixels already.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const Vec2 screen = Screen::Get().Size();
    const Vec2 pixel =
        options.offscreen ? windowPoint : windowPoint * native->Density() - (Vec2(native->Pixels()) - screen) / 2.0F;
    return {pixel.x, screen.y - pixel.y};
}

SDL_Window& Window::Handle() {
    MakeCurrent();
    return *native->window;
}

bool Window::IsMinimized() const {
    // A window that is not open yet counts as not minimized, and asking does not open it.
    return native && (SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::MakeCurrent() {
    if (!native) {
        const QuietErrors quiet;
        // If this throws, native stays null and the next call tries again.
        native = std::make_unique<Native>(options);
    }
    SDL_GL_MakeCurrent(native->window.get(), native->context.get());
}

// Needs an earlier MakeCurrent, as native is used unchecked. The letterbox does its work before
// the swap, so that it is part of the frame that is shown.
void Window::Swap() {
    native->letterbox.Center(Screen::Get().Size(), native->Pixels());
    SDL_GL_SwapWindow(native->window.get());
}

} // namespace Platform
