/*
 * Converts saved progress step by step, each step editing the same in-memory record in place, and
 * then pays out the stars that the first step worked out. The list of those stars is part of the
 * progress and doubles as the mark that conversion has run: when it is present, the steps are
 * skipped and only the payment is made.
 */
#include "progression/migrations/Migrations.h"

#include "core/util/NumberUtility.h"
#include "economy/balances/StarSystem.h"
#include "gameplay/scoring/CandyStarUtility.h"
#include "progression/definitions/LevelSystemConstants.h"
#include "progression/definitions/StoriesData.h"
#include "progression/progress/AllProgressController.h"
#include "progression/progress/MetaGameProgressController.h"

namespace Com::Pelvanto::Nyra::DataIntegrity {

using namespace LevelSystem;

namespace {

// Locked episodes are passed over as well as undefined ones. `visit` gets the record by reference,
// so its edits go straight into the progress.
void ForEachOpenEpisode(AllProgress& progress, const StoriesData& stories, const auto& visit) {
    for (auto& [storyId, story] : progress.stories) {
        for (auto& [episodeId, episode] : story.episodes) {
            if (const EpisodeData* data = stories.FindEpisode(storyId, episodeId); data && !episode.isLocked) {
                visit(episode, *data);
            }
        }
    }
}

} // namespace

void Migrations::Migrate(int oldVersion, int currentVersion) {
    std::optional<std::vector<int>>& earned = progress.Progress().migrationStars;
    if (!earned) {
        // Must come before Convert, because Migration1 appends through this optional. An empty
        // list still marks the conversion as done.
        earned.emplace();
        Convert(oldVersion, currentVersion);
    }
    for (const int stars : *earned) {
        starSystem.Add(stars, "Migration1");
    }
}

void Migrations::Convert(int oldVersion, int currentVersion) {
    // With PrefVersion as the target, version 1 runs all three steps, version 2 the last two, and
    // version 3 only the last.
    if (oldVersion == 1) {
        Migration1();
    }
    if (oldVersion == 1 || oldVersion == 2) {
        Migration2();
    }
    if (oldVersion <= 3 && currentVersion == LevelSystemConstants::PrefVersion) {
        Migration3();
    }
}

void Migrations::Migration1() {
    ForEachOpenEpisode(progress.Progress(), stories, [this](EpisodeProgress& episode, const EpisodeData& data) {
        // The old star count becomes the candy count, and the stars it is worth against the
        // episode's target are queued for payment, one entry per episode.
        episode.candy = episode.stars;
        progress.Progress().migrationStars->push_back(CandyStarUtility::CandyToStar(episode.candy, data.targetCandy));
    });
}

void Migrations::Migration2() {
    ForEachOpenEpisode(progress.Progress(), stories, [](EpisodeProgress& episode, const EpisodeData& data) {
        // Players who were this far into the fourth episode are spared its second mini-game.
        if (MiniGameProgress* spared = episode.miniGames.Find(3001);
            spared && data.episodeId == 3 && episode.lastLevel >= 3) {
            spared->miniGameStatus = MiniGameStatus::Completed;
        }
        // Counted after the sparing above, so a spared mini-game no longer counts as locked.
        const auto isLocked = [](const auto& entry) { return entry.second.miniGameStatus == MiniGameStatus::Locked; };
        const auto locked = static_cast<int>(std::ranges::count_if(episode.miniGames, isLocked));
        // Each locked mini-game stands for one clue level still to pass, and with none locked the
        // counter goes one past the total. Of 3 clue levels, 1 locked gives 2 and none gives 4.
        // That number is then taken off `lastLevel`: 5 becomes 3 in the first case.
        episode.clueLastLevel = data.NumberOfClueLevels() - locked + (locked == 0 ? 1 : 0);
        // A damaged file may hold any number here.
        episode.lastLevel = Util::NumberUtility::AddSaturated(episode.lastLevel, -episode.clueLastLevel);
    });
}

void Migrations::Migration3() {
    AllProgress& all = progress.Progress();
    const MetaGameBuildingData* data = metaGame.FindBuilding(0);
    // No old record means there is nothing to move. Without a definition for building 0, the old
    // record stays untouched.
    if (!all.metaGameProgress || !data) {
        return;
    }
    MetaGameBuildingProgress& building = all.metaGameBuildingProgress.At(0);
    building.isCompleted = all.metaGameProgress->isCompleted;
    building.isIntroDialogRead = true;
    for (const auto& [levelId, legacy] : all.metaGameProgress->levels) {
        // A floor that is not downloaded yet keeps its repairs for when it is.
        MetaGameLevelProgress& level = building.levels.FindOrAdd(levelId, {.isLocked = true});
        // The lock is not carried over: a floor added here starts locked, and one already present
        // keeps its own state.
        level.isCompleted = legacy.isCompleted;
        level.completedObjects = legacy.completedObjects;
        level.isDialogRead = legacy.isDialogRead;
    }
    // Runs once every floor is copied, so that it sees the moved repairs. The old record is
    // dropped last, since the loop reads from it.
    MetaGameProgressController::Check(all, *data);
    all.metaGameProgress.reset();
}

} // namespace Com::Pelvanto::Nyra::DataIntegrity
