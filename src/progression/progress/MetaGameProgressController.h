#pragma once

#include "progression/definitions/MetaGameData.h"
#include "progression/progress/AllProgress.h"

/// The rules of building and floor records. They change records and write no file.
namespace Com::Pelvanto::Nyra::LevelSystem::MetaGameProgressController {

/// The latest building that is open; 0 when none is.
int GetLastMetaGameBuildingId(const AllProgress& progress);

/// The first defined level that is open and not completed, or ComingSoonLevelId.
int GetLastMetaGameLevelId(const MetaGameBuildingProgress& building, const MetaGameBuildingData& data);

/// Records the repair. When that leaves nothing to repair, completes the level, opens those that follow it and gives
/// true.
bool FixObject(MetaGameBuildingProgress& building, const MetaGameBuildingData& data, const MetaGameLevelData& level,
               int objectId);

/// Creates the records that the building lacks, and brings its locks and completions up to date.
void Check(AllProgress& progress, const MetaGameBuildingData& data);

} // namespace Com::Pelvanto::Nyra::LevelSystem::MetaGameProgressController
