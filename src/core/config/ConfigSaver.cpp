/*
 * Reduces focus, pause and quit to one question, whether the game is in the foreground. Yes starts
 * a timed save loop, no ends it and saves at once.
 */
#include "core/config/ConfigSaver.h"

#include "core/config/ConfigManager.h"
#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::Util::Config {

namespace {

constexpr double SaveSeconds = 180;

} // namespace

ConfigSaver::ConfigSaver(ConfigManager& config) : config(config) {
    const FrameLoop& loop = FrameLoop::Get();
    loop.Focused().Changed().Subscribe(*this, [this](bool isFocused) { OnForegroundChanged(isFocused); });
    loop.Paused().Changed().Subscribe(*this, [this](bool isPaused) { OnForegroundChanged(!isPaused); });
    loop.Quitting().Subscribe(*this, [this] { OnForegroundChanged(false); });
    OnForegroundChanged(true);
}

void ConfigSaver::OnForegroundChanged(bool isInForeground) {
    // Stopped in both cases, so that focus and resume arriving together leave one loop, with its
    // wait begun anew.
    saveLoop.Stop();
    if (isInForeground) {
        saveLoop = SaveLoop();
    } else {
        config.Save();
    }
}

Task<> ConfigSaver::SaveLoop() {
    while (true) {
        // Unscaled, so a time scale of 0 does not hold up the saves.
        co_await Delay(SaveSeconds, Clock::Unscaled);
        co_await Yield(Phase::PostLateUpdate);
        config.Save();
    }
}

} // namespace Com::Pelvanto::Nyra::Util::Config
