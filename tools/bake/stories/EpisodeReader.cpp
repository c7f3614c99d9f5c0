/*
 * Builds the JSON definition and the texts of one episode from its authored script and the levels
 * found in its picture. The constructor refuses unknown members; `Definition` then pairs clues and
 * story levels with the picture's levels by position, and their ids come from those positions.
 * `Level` and `MiniGame` shape the single entries, and `Dialogs`, `Properties` and `Loops` shape
 * their parts. `Texts` is independent of `Definition`, and neither changes the reader.
 */
#include "bake/stories/EpisodeReader.h"

#include "bake/pipeline/SourceError.h"
#include "bake/pipeline/YamlReader.h"
#include "bake/stories/Script.h"

#include <fmt/format.h>

namespace Bake {

using namespace Script;

namespace {

// Together with the next constant this gives ids without overlap as long as an episode has at most
// 1000 mini-games and a story at most 100 episodes.
constexpr int MiniGameIdsPerStory = 100000;
constexpr int MiniGameIdsPerEpisode = 1000;
constexpr float AmbienceVolume = 0.7F;

// Reads the optional `before` and `after` of an entry, in that order. The caller supplies the type
// names, since levels and mini-games use different ones. With neither member the result is an
// empty array, not null.
Json Dialogs(const Json& entry, const char* beforeType, const char* afterType) {
    Json dialogs = Json::array();
    for (const auto& [moment, type] : {std::pair{"before", beforeType}, std::pair{"after", afterType}}) {
        if (entry.contains(moment)) {
            dialogs.push_back({{"dialogType", type}, {"dailogInfo", ReadDialog(entry[moment])}});
        }
    }
    return dialogs;
}

/// A property's kind follows from how its value is written: 4, 4.0 or a text.
Json Properties(const Json& written) {
    // The value is stored as text whatever its kind: 4 becomes "4" with kind Int, and 4.0 becomes
    // "4.0" with kind Float. A written true is no number, so it becomes the String "true", which
    // is the text that `MiniGameInspector` compares `HasSecret` with. A text is kept as it is,
    // because `dump()` would put quotes around it.
    Json properties = Json::array();
    for (const auto& [key, value] : written.items()) {
        const char* numberKind = value.is_number_integer() ? "Int" : "Float";
        const char* kind = value.is_number() ? numberKind : "String";
        properties.push_back(
            {{"key", key}, {"valueType", kind}, {"value", value.is_string() ? value : Json(value.dump())}});
    }
    return properties;
}

// Ambience and music differ only in volume; both are set to loop.
Json Loops(const Json& names, float volume) {
    Json sounds = Json::array();
    for (const Json& name : names) {
        sounds.push_back({{"name", name}, {"loop", true}, {"volume", volume}});
    }
    return sounds;
}

} // namespace

EpisodeReader::EpisodeReader(const Json& script, const Pictures::Picture& picture) : script(script), picture(picture) {
    AllowOnly(script,
              {"picture", "title", "description", "minCandy", "targetCandy", "music", "ambience", "levels", "clues"});
}

Json EpisodeReader::Definition() const {
    const Json& clues = Require(script, "clues");
    // Clues are matched to clue levels by index, and each must bring its stars and its mini-game.
    // No default could fill a gap, so the counts must be equal.
    if (clues.size() != picture.clueLevels.size()) {
        throw SourceError(SourceOf(script), fmt::format("{} clues are written, but the picture has {} clue levels",
                                                        clues.size(), picture.clueLevels.size()));
    }
    Json clueLevels = Json::array();
    Json miniGames = Json::array();
    for (int index = 0; index < std::ssize(clues); ++index) {
        const Json& clue = clues[index];
        AllowOnly(clue, {"stars", "level", "miniGame"});
        // `level` may be left out of a clue; an empty entry gives a level without dialogs, card or
        // tutorial.
        const Json level = Level(clue.value("level", Json::object()), picture.clueLevels[index], index);
        clueLevels.push_back({{"levelData", level}, {"starNumber", Require(clue, "stars")}});
        // Both lists grow in the same pass, so the clue level and the mini-game at one index
        // belong to the same clue.
        miniGames.push_back(MiniGame(Require(clue, "miniGame"), index));
    }
    return {{"episodeId", picture.episode},
            {"minCandy", Require(script, "minCandy")},
            {"targetCandy", Require(script, "targetCandy")},
            {"levels", StoryLevels()},
            {"clueLevels", clueLevels},
            {"miniGames", miniGames},
            {"ambientSounds", Loops(Require(script, "ambience"), AmbienceVolume)},
            {"episodeMusics", Loops(Require(script, "music"), 1)},
            {SourceKey, SourceOf(script)}};
}

Json EpisodeReader::Texts() const {
    return {{picture.Key(), Require(script, "title")},
            {picture.Key() + "_Description", Require(script, "description")}};
}

// Unlike clues, story levels may be written for only the first part of the picture's levels. With
// 4 levels in the picture and 2 entries, levels 2 and 3 get an empty entry; 5 entries are refused,
// since the last would have no level.
Json EpisodeReader::StoryLevels() const {
    const Json entries = script.value("levels", Json::array());
    if (entries.size() > picture.levels.size()) {
        throw SourceError(SourceOf(script), fmt::format("the picture has only {} story levels", picture.levels.size()));
    }
    Json levels = Json::array();
    for (int id = 0; id < std::ssize(picture.levels); ++id) {
        levels.push_back(Level(id < std::ssize(entries) ? entries[id] : Json::object(), picture.levels[id], id));
    }
    return levels;
}

Json EpisodeReader::Level(const Json& entry, const Pictures::Level& level, int id) const {
    AllowOnly(entry, {"tutorial", "card", "before", "after"});
    Json info = LevelInfoOf(picture, level);
    // Only a written card sets this member; otherwise `info` stays as `LevelInfoOf` made it.
    if (entry.contains("card")) {
        info["CustomStoryPopup"] = entry["card"];
    }
    return {{"levelId", id},
            {"levelInfo", info},
            {"dialogs", Dialogs(entry, "PreStory", "PostStory")},
            {"showTutorial", entry.value("tutorial", false)}};
}

Json EpisodeReader::MiniGame(const Json& entry, int index) const {
    AllowOnly(entry, {"kind", "properties", "before", "after"});
    // The secret object is the first one of the clue level at the same index, so that level must
    // have at least one.
    const Json clueLevel = LevelInfoOf(picture, picture.clueLevels[index]);
    Json miniGame{{"miniGameId", MiniGameId(index)},
                  {"miniGameType", Require(entry, "kind")},
                  {"secretObject", clueLevel.at("SecretObjects").at(0)},
                  {"dialogs", Dialogs(entry, "PreMiniGame", "PostMiniGame")},
                  {"properties", Properties(WithoutSources(entry.value("properties", Json::object())))},
                  {SourceKey, SourceOf(entry)}};
    // Each deduction builds on the one before, so clues are examined in order.
    if (index > 0) {
        // The condition names the mini-game at `index - 1` in the same episode. The first clue
        // gets no condition, so an episode's chain never reaches back into another episode.
        const Json previous{{"conditionType", "MiniGame"},
                            {"storyId", picture.story},
                            {"episodeId", picture.episode},
                            {"conditionId", MiniGameId(index - 1)}};
        miniGame["conditionData"] = Json::array({previous});
        miniGame["conditionReason"] = "previousClueFirst";
    }
    return miniGame;
}

// Story 1, episode 1, index 0 gives 100000 + 1000 + 0 = 101000. The tutorials' table in
// `MiniGameInspector` holds such ids, so a new formula or a new order of clues has to be matched
// there.
int EpisodeReader::MiniGameId(int index) const {
    return picture.story * MiniGameIdsPerStory + picture.episode * MiniGameIdsPerEpisode + index;
}

} // namespace Bake
