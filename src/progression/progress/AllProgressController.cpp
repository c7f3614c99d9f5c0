/*
 * Reads the progress file once, at construction, then fits the result to the definitions and
 * writes it back. After that the copy in memory is the one that is changed, and Save writes the
 * whole of it.
 */
#include "progression/progress/AllProgressController.h"

#include "core/util/JsonFiles.h"
#include "core/util/PelvantoLogger.h"
#include "platform/storage/DataFolder.h"
#include "progression/progress/MetaGameProgressController.h"
#include "progression/progress/StoryProgressController.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using namespace Revizidur::JsonHelper;

// Members are initialised in the order the class declares them, so filePath must stay declared
// before progress: LoadFromFile already reads it.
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

bool AllProgressController::Save() const {
    try {
        JsonSaver::Save(progress, filePath);
        return true;
    } catch (const std::exception&) {
        PelvantoLogger::LogException(std::current_exception(), "Failed to save progress");
        return false;
    }
}

AllProgress AllProgressController::LoadFromFile() const {
    Files::RemoveDrafts(filePath);
    if (!std::filesystem::exists(filePath)) {
        return {};
    }
    try {
        return JsonLoader::Load<AllProgress>(filePath);
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
        // The move has to happen here, because the constructor's Check saves straight afterwards
        // and would write the fresh progress over the unreadable file.
        Files::MoveAside(filePath);
        return {};
    }
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
