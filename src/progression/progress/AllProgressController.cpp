#include "progression/progress/AllProgressController.h"

#include "core/util/JsonFiles.h"
#include "core/util/PelvantoLogger.h"
#include "platform/storage/DataFolder.h"
#include "progression/progress/MetaGameProgressController.h"
#include "progression/progress/StoryProgressController.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using namespace Revizidur::JsonHelper;

AllProgressController::AllProgressController(const DataFolder& dataFolder, const StoriesData& stories,
                                             const MetaGameData& metaGame)
    : stories(stories), metaGame(metaGame), filePath(dataFolder.Path() / "Data" / "Progress.data"),
      progress(LoadFromFile()) {
    Check();
}

void AllProgressController::Check() {
    for (const StoryData& story : stories.stories) {
        StoryProgressController::Check(progress, story);
    }
    for (const MetaGameBuildingData& building : metaGame.buildings) {
        MetaGameProgressController::Check(progress, building);
    }
    Save();
}

void AllProgressController::Save() const {
    JsonSaver::Save(progress, filePath);
}

AllProgress AllProgressController::LoadFromFile() const {
    if (!std::filesystem::exists(filePath)) {
        return {};
    }
    try {
        return JsonLoader::Load<AllProgress>(filePath);
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
        Files::MoveAside(filePath);
        return {};
    }
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
