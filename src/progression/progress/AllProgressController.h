#pragma once

#include "progression/progress/AllProgress.h"

#include <filesystem>

namespace Platform {
class DataFolder;
}

namespace Com::Pelvanto::Nyra::LevelSystem {

struct MetaGameData;
struct StoriesData;

/// Holds the one copy of the player's progress, and keeps "Data/Progress.data". A file that cannot be parsed is moved
/// aside and play starts afresh. Records that the definitions no longer have are kept.
class AllProgressController {
public:
    AllProgressController(const DataFolder& dataFolder, const StoriesData& stories, const MetaGameData& metaGame);

    AllProgress& Progress() { return progress; }

    /// Gives every definition a record, brings locks and completions up to date, and saves.
    void Check();

    /// False, and logged, when the file cannot be written. It then holds what it held before, and play goes on.
    bool Save() const;

private:
    AllProgress LoadFromFile() const;

    const StoriesData& stories;
    const MetaGameData& metaGame;
    std::filesystem::path filePath;
    AllProgress progress;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
