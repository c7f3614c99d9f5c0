#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Ambient.h"
#include "platform/async/Task.h"

namespace Platform {
struct Engine;
struct EngineOptions;
} // namespace Platform

namespace Com::Pelvanto::Nyra::Debug {

/// Runs the test screen, and on request destroys the whole application and starts it again within the process. In a
/// sanitizer build, whatever survived that is reported at the end.
class LeakTester final : public Ambient<LeakTester> {
public:
    /// Until the window is closed.
    static void RunTestScreen(const EngineOptions& options);

    /// Waits for the game's first scene and puts the test screen, "Main", in its place.
    static Task<> OpenScene(Engine& engine);

    /// After this frame. Does nothing outside RunTestScreen.
    static void DestroyEverythingInDontDestroy();

private:
    bool restart = true;
};

} // namespace Com::Pelvanto::Nyra::Debug
