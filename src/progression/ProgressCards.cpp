/*
 * Compares progress with the conditions of the album's cards and asks the album to unlock those
 * that are met. CheckLevelEnd looks at one episode and reports what was unlocked, while the other
 * checks sweep all cases, mansion levels or characters and drop the results, which lets them catch
 * up on progress already saved. Nothing is remembered here: the records say what was reached, and
 * the album holds the cards.
 */
#include "progression/ProgressCards.h"

#include "economy/collection/CollectionConstants.h"
#include "economy/collection/CollectionSystem.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using namespace Economy;
using namespace Economy::CollectionConstants;
using enum CollectableCategory;

std::vector<CollectableRarity> ProgressCards::CheckLevelEnd(const EpisodeModel& episode, int levelId) {
    std::vector<CollectableRarity> unlocked;
    // An empty result means there is no rarity to report, so it is left out of the list.
    const auto note = [&](std::optional<CollectableRarity> rarity) {
        if (rarity) {
            unlocked.push_back(*rarity);
        }
    };
    const std::string set = GetCaseSubCategory(episode.storyId, episode.episodeId);
    // Level ids start at 0, so this is the end of the episode's first level.
    if (levelId == 0) {
        note(album.UnlockFirstCollectable(Case, set));
    }
    if (episode.candy >= episode.targetCandy) {
        note(album.UnlockCompletedCollectable(Case, set));
    }
    for (const SubCollectionModel& character : album.GetCharacterSubCollections()) {
        const std::vector<int>& condition = character.condition;
        // IsClueFound has to come first: it is false for fewer than three entries, which makes the
        // indexing after it valid. Characters without a condition are therefore left to
        // CheckCharacters.
        if (IsClueFound(condition) && condition[0] == episode.storyId && condition[1] == episode.episodeId) {
            note(album.UnlockFirstCollectable(Character, character.subCategory));
        }
    }
    return unlocked;
}

void ProgressCards::CheckCases(const StoriesData& stories) {
    for (const StoryData& story : stories.stories) {
        for (const EpisodeData& episode : story.episodes) {
            const EpisodeProgress& record = progress.stories.At(story.storyId).episodes.At(episode.episodeId);
            const std::string set = GetCaseSubCategory(story.storyId, episode.episodeId);
            // Progress past level 0 of either kind stands for the first level's end that
            // CheckLevelEnd sees as levelId 0.
            if (record.lastLevel > 0 || record.clueLastLevel > 0) {
                album.UnlockFirstCollectable(Case, set);
            }
            if (record.candy >= episode.targetCandy) {
                album.UnlockCompletedCollectable(Case, set);
            }
        }
    }
}

void ProgressCards::CheckMansion(const MetaGameData& metaGame) {
    for (const MetaGameBuildingData& building : metaGame.buildings) {
        for (const MetaGameLevelData& level : building.levels) {
            const MetaGameLevelProgress& record =
                progress.metaGameBuildingProgress.At(building.buildingId).levels.At(level.levelId);
            const std::string set = GetMansionSubCategory(building.buildingId, level.levelId);
            // The three conditions are tested independently, so one pass over a completed,
            // unlocked level with two fixed objects asks for the first card, the completed card
            // and both object cards.
            if (!record.isLocked) {
                album.UnlockFirstCollectable(Mansion, set);
            }
            if (record.isCompleted) {
                album.UnlockCompletedCollectable(Mansion, set);
            }
            for (const int objectId : record.completedObjects) {
                album.UnlockCollectable(Mansion, set,
                                        GetMansionObjectCollectableId(building.buildingId, level.levelId, objectId));
            }
        }
    }
}

void ProgressCards::CheckCharacters() {
    for (const SubCollectionModel& character : album.GetCharacterSubCollections()) {
        if (character.condition.empty() || IsClueFound(character.condition)) {
            album.UnlockFirstCollectable(Character, character.subCategory);
        }
    }
}

bool ProgressCards::IsClueFound(const std::vector<int>& condition) const {
    const EpisodeProgress* episode = condition.size() >= 3 ? progress.FindEpisode(condition[0], condition[1]) : nullptr;
    // The comparison is strict because clueLastLevel must have moved past the clue: for clue level
    // 3, a value of 3 is not enough and 4 is.
    return episode != nullptr && condition[2] < episode->clueLastLevel;
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
