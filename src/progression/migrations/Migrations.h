#pragma once

#include "core/util/Prelude.h"

namespace Com::Pelvanto::Nyra::Economy {
class StarSystem;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class AllProgressController;
struct MetaGameData;
struct StoriesData;
} // namespace Com::Pelvanto::Nyra::LevelSystem

namespace Com::Pelvanto::Nyra::DataIntegrity {

/// Brings the progress of an older version up to the current one, in memory; the level system saves it afterwards.
/// Records without a definition are left as they are.
class Migrations {
public:
    Migrations(LevelSystem::AllProgressController& progress, const LevelSystem::StoriesData& stories,
               const LevelSystem::MetaGameData& metaGame, Economy::StarSystem& starSystem)
        : progress(progress), stories(stories), metaGame(metaGame), starSystem(starSystem) {}

    /// Runs every step from `oldVersion` on, once each. When a run was stopped after it had saved the progress and
    /// before the save store, only the stars are still to be given.
    void Migrate(int oldVersion, int currentVersion);

private:
    void Convert(int oldVersion, int currentVersion);
    /// Stars become candy.
    void Migration1();
    /// Clue levels get a counter of their own.
    void Migration2();
    /// The single building becomes building 0.
    void Migration3();

    LevelSystem::AllProgressController& progress;
    const LevelSystem::StoriesData& stories;
    const LevelSystem::MetaGameData& metaGame;
    Economy::StarSystem& starSystem;
};

} // namespace Com::Pelvanto::Nyra::DataIntegrity
