/*
 * Registers the progress system with the container, so that the controller can be built from the
 * definitions and the progress file bound beside it.
 */
#include "progression/LevelSystemInstaller.h"

#include "content/assets/IAssetLoader.h"
#include "content/language/ILanguageController.h"
#include "core/util/ScriptableConfiguration.h"
#include "economy/balances/StarSystem.h"
#include "economy/collection/CollectionSystem.h"
#include "platform/storage/DataFolder.h"
#include "progression/DeveloperOperations.h"
#include "progression/LevelSystemController.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"
#include "progression/migrations/Migrations.h"
#include "progression/progress/AllProgressController.h"

namespace Com::Pelvanto::Nyra::LevelSystem::LevelSystemInstaller {

void Install(Container& container) {
    Util::Singleton::BindConfiguration<StoriesData>(container);
    Util::Singleton::BindConfiguration<MetaGameData>(container);
    // Needs a factory because the constructor takes the data folder's path, which is passed by
    // hand. The folder is asked for when the factory runs.
    container.BindLazyFactory<AllProgressController>(
        [](Container& self) { return self.Create<AllProgressController>(DataFolder::Get()); });
    // Bound together with its interface, so users can depend on ILevelSystemController alone.
    container.Bind<LevelSystemController, ILevelSystemController>();
    container.BindLazy<DataIntegrity::Migrations>();
    container.BindLazy<DeveloperOperations>();
}

} // namespace Com::Pelvanto::Nyra::LevelSystem::LevelSystemInstaller
