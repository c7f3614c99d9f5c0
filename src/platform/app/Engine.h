#pragma once

#include "platform/assets/ContentStore.h"
#include "platform/assets/Network.h"
#include "platform/assets/WebClient.h"
#include "platform/async/ScriptedWaits.h"
#include "platform/audio/AudioDevice.h"
#include "platform/inject/Container.h"
#include "platform/local/LocalServices.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Fonts.h"
#include "platform/ui/Interface.h"

namespace Platform {

struct EngineOptions {
    std::filesystem::path dataFolder;
    WindowOptions window;
    /// Serves the downloadable content; empty for the folder that was baked beside the program.
    std::string contentAddress;
    /// Makes the run repeatable.
    std::optional<std::uint64_t> seed;
    /// Opens no sound device.
    bool silent = false;
};

/// All of the platform for one run of an application, in the order in which its parts need each other. Bind the
/// application's services into `services`, build them, and run frames.
struct Engine : Owner {
    /// Throws, with a one-line reason for the player, when the data folder, the content or the display is unusable.
    Engine(const EngineOptions& options, const TimeSource& time);
    ~Engine();

    DataFolder dataFolder;
    Preferences preferences;
    ScriptedWaits scriptedWaits;
    FrameLoop loop;
    Random random;
    Network network;
    WebClient web;
    ContentStore content;
    Screen screen;
    Fonts fonts;
    Window window;
    Renderer renderer;
    AudioDevice audio;
    Interface interface;
    LocalServices standIns;
    Container services;
    World world;
};

} // namespace Platform
