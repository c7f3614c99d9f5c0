#pragma once

#include "core/config/ConfigManager.h"
#include "support/LoopTest.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// A frame loop and a save store in a folder of its own.
class StoreTest : public LoopTest {
protected:
    using ConfigManager = Com::Pelvanto::Nyra::Util::Config::ConfigManager;

    /// Forgets whatever was not saved, as a restart does.
    void ReopenStore() {
        config.reset();
        config.emplace(folder.Path());
    }

    TemporaryFolder folder;
    std::optional<ConfigManager> config{std::in_place, folder.Path()};
};

} // namespace Testing
