#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"

namespace Com::Pelvanto::Nyra::Util::Config {

class ConfigManager;

/// Writes the save store every three minutes in the foreground, and at once on a loss of focus, a pause or the quit.
class ConfigSaver : public Owner {
public:
    explicit ConfigSaver(ConfigManager& config);

private:
    void OnForegroundChanged(bool isInForeground);
    Task<> SaveLoop();

    ConfigManager& config;
    Task<> saveLoop;
};

} // namespace Com::Pelvanto::Nyra::Util::Config
