/*
 * Runs one engine after another in a single process, so that the whole application can be torn
 * down and built anew. A request sets the tester's flag and then asks the frame loop to quit;
 * RunTestScreen sees the flag and goes round again. A quit without the flag ends it.
 */
#include "engagement/debug/LeakTester.h"

#include "core/boot/ProjectInstaller.h"
#include "core/flow/GameManager.h"
#include "platform/app/DesktopLoop.h"
#include "platform/app/Engine.h"
#include "platform/async/TimeSource.h"
#include "platform/async/Wait.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Debug {
namespace {

Task<> Start(Engine& engine) {
    co_await Installer::ProjectInstaller::Start(engine);
    co_await LeakTester::OpenScene(engine);
}

} // namespace

void LeakTester::RunTestScreen(const EngineOptions& options) {
    LeakTester tester;
    // Reads the flag and clears it in one step: it starts true for the first round, and a further
    // round needs a new request.
    while (std::exchange(tester.restart, false)) {
        const SystemTime time;
        // Local to the round, so this engine is destroyed before the next is built, while the
        // tester outlives them.
        Engine engine(options, time);
        RunOnDesktop(engine, Start(engine));
    }
}

Task<> LeakTester::OpenScene(Engine& engine) {
    const auto& loading = engine.services.Get<Manager::GameManager>().ShowLoading();
    // Waits for both: a scene has been loaded and the loading screen is done.
    co_await WaitUntil([&] { return !engine.world.SceneName().empty() && !loading.Value(); });
    co_await engine.content.LoadScene("Main");
    engine.services.Get<TopBar::TopCanvas>().ResetToDefault();
}

void LeakTester::DestroyEverythingInDontDestroy() {
    if (LeakTester* tester = Find()) {
        tester->restart = true;
        FrameLoop::Get().RequestQuit();
    }
}

} // namespace Com::Pelvanto::Nyra::Debug
