/*
 * Looks up levels, clue levels and mini-games within one episode's definition and binds its fields
 * to the data. The lookups return pointers into the episode's own vectors, so a result must not be
 * kept once those lists change or the episode is gone.
 */
#include "progression/definitions/EpisodeData.h"

#include "core/util/FindBy.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using Util::FindBy;

// Copies the names in list order, one for each mini-game, so a repeated name stays repeated.
std::vector<std::string> EpisodeData::SecretObjects() const {
    std::vector<std::string> secretObjects;
    secretObjects.reserve(miniGames.size());
    for (const MiniGameData& miniGame : miniGames) {
        secretObjects.push_back(miniGame.secretObject);
    }
    return secretObjects;
}

const LevelData* EpisodeData::FindLevel(LevelType levelType, int levelId) const {
    if (levelType == LevelType::Story) {
        return FindBy(levels, &LevelData::levelId, levelId);
    }
    // Story and clue levels are numbered separately, so id 0 can exist in both and the type
    // decides which list is searched. Any other type gives null.
    const ClueLevelPair* clue = levelType == LevelType::ClueLevel ? FindClueLevel(levelId) : nullptr;
    return clue ? &clue->levelData : nullptr;
}

const ClueLevelPair* EpisodeData::FindClueLevel(int levelId) const {
    // The id sits inside the nested level, hence a function here instead of a member pointer.
    return FindBy(clueLevels, [](const ClueLevelPair& clue) { return clue.levelData.levelId; }, levelId);
}

const MiniGameData* EpisodeData::FindMiniGame(int miniGameId) const {
    return FindBy(miniGames, &MiniGameData::miniGameId, miniGameId);
}

const MiniGameData* EpisodeData::FindMiniGame(std::string_view secretObject) const {
    return FindBy(miniGames, &MiniGameData::secretObject, secretObject);
}

void EpisodeData::Describe(Fields& fields) {
    fields.Required("episodeId", episodeId);
    fields.Required("levels", levels);
    fields.Optional("minCandy", minCandy);
    fields.Optional("targetCandy", targetCandy);
    fields.Optional("clueLevels", clueLevels);
    fields.Optional("miniGames", miniGames);
    fields.Optional("ambientSounds", ambientSounds);
    fields.Optional("episodeMusics", episodeMusics);
    fields.Optional("minGold", minGold);
    fields.Optional("goldLevelMultiplier", goldLevelMultiplier);
    fields.Optional("minCandyGoldMultiplier", minCandyGoldMultiplier);
    fields.Optional("goldLevelCandyMultiplier", goldLevelCandyMultiplier);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
