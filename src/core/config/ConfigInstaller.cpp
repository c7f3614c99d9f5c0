/*
 * Sets up the save store in a fixed order: create it, migrate, then bind what relies on it.
 */
#include "core/config/ConfigInstaller.h"

#include "core/config/ConfigManager.h"
#include "core/config/ConfigMigration.h"
#include "core/config/ConfigSaver.h"
#include "core/util/TimeUtility.h"
#include "platform/inject/Container.h"
#include "platform/storage/DataFolder.h"

namespace Com::Pelvanto::Nyra::Util::Config::ConfigInstaller {

void Install(Container& container) {
    container.BindFactory<ConfigManager>(
        [](Container&) { return std::make_unique<ConfigManager>(DataFolder::Get().Path()); });
    // Asked for only to have the store created now, since the migration on the next line works on
    // it.
    container.Get<ConfigManager>();
    ConfigMigration::CheckMigration();
    container.Bind<ConfigSaver>();
    container.Bind<TimeUtility>();
}

} // namespace Com::Pelvanto::Nyra::Util::Config::ConfigInstaller
