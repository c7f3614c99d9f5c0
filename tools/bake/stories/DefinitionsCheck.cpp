/*
 * Tests the merged story and mansion definitions for what the game depends on, and files faults in
 * `problems` instead of throwing, so that one run can report many. `DefinitionsCheck::Run` first
 * joins the built-in and downloaded parts, then walks stories by episode, and the mansion by
 * building, level and object. The overloads of `Inspect` follow that nesting down to single
 * dialogs, and their tests end in `Expect`, which adds a fault under the inspector's `where`.
 * Mini-games go to `MiniGameInspector`, whose sentences are filed under the same `where`.
 */
#include "bake/pipeline/Check.h"
#include "bake/stories/MiniGameInspector.h"
#include "bake/stories/Script.h"
#include "core/util/AtlasConstants.h"
#include "core/util/FindBy.h"
#include "economy/currency/CurrencyExtensions.h"
#include "home/meta/FirstRepair.h"
#include "home/meta/level/MetaGameLevelHolder.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake {
namespace {

using namespace Com::Pelvanto::Nyra;
using namespace LevelSystem;
using Util::FindBy;

// The bound is inclusive: a clue that asks for 5 stars passes, one that asks for 6 is a fault.
constexpr int MostStars = 5;

/// Tests one part of the definitions, and reports faults under that part's name.
class Inspector {
public:
    // The content and the problems are held by reference and must outlive the inspector; `where`
    // is its own copy.
    Inspector(const BakedContent& content, Problems& problems, std::string where)
        : content(content), problems(problems), where(std::move(where)) {}

    void Inspect(const EpisodeData& episode, int storyId) const {
        Expect(episode.minCandy >= 1, "a play must earn at least one candy");
        // Pointers to the two lists let one loop test both without copying them.
        for (const auto* sounds : {&episode.ambientSounds, &episode.episodeMusics}) {
            for (const auto& sound : *sounds) {
                Expect(content.HasAsset(sound.name, AssetType::Audio), "there is no sound " + sound.name);
            }
        }
        // Ids count from 0, so this is true for a single episode, the one that opens the game.
        const bool isFirst = storyId == 0 && episode.episodeId == 0;
        for (const LevelData& level : episode.levels) {
            Inspect(level, isFirst && level.levelId == 0);
        }
        for (const ClueLevelPair& clue : episode.clueLevels) {
            // The first clue teaches in episodes 0 and 1 of story 0, whereas a story level teaches
            // only in episode 0. Together that makes the three levels that may carry `tutorial`.
            Inspect(clue.levelData, storyId == 0 && episode.episodeId <= 1 && clue.levelData.levelId == 0);
            Expect(clue.starNumber <= MostStars, "a clue level needs more stars than an episode has");
        }
        if (isFirst) {
            // The test for an empty list must come first, because `front()` of an empty list is
            // undefined.
            Expect(!episode.clueLevels.empty() && OpensTheGame(episode.clueLevels.front()),
                   "the first clue level opens the game: it needs 0 stars and a closing dialog");
        }
        for (const MiniGameData& miniGame : episode.miniGames) {
            Inspect(miniGame);
        }
    }

    void Inspect(const MetaGameBuildingData& building) const {
        Inspect(building.metaGameIntro);
        // With 3 floors, 0 or 3 tags pass, and 2 tags are a fault. `std::ssize` keeps the
        // comparison with the `int` signed.
        Expect(building.floorTags.empty() || std::ssize(building.floorTags) == building.numberOfFloors,
               "name every floor or none");
        for (const FloorTag& floor : building.floorTags) {
            ExpectTag(floor.tag);
        }
        for (const MetaGameLevelData& level : building.levels) {
            // Floors count from 0, so a building of 3 floors takes levels on floors 0 to 2.
            Expect(level.floorNumber >= 0 && level.floorNumber < building.numberOfFloors, "a level is on no floor");
            Inspect(level.metaGameLevelIntro);
            Inspect(level.metaGameLevelOutro);
            InspectRoom(building.buildingId, level);
            for (const MetaGameObjectData& object : level.metaGameObjects) {
                Inspect(object);
            }
        }
    }

    // Tests what the start of the mansion relies on: building 0, its level 0 and the first repair
    // there. A missing level leaves `object` null as well, so it is reported both as a missing
    // dialog and as a missing repair.
    void InspectOpening(const MetaGameData& mansion) const {
        const MetaGameBuildingData* building = mansion.FindBuilding(0);
        Expect(building != nullptr && building->metaGameIntro.has_value(), "building 0 needs an intro");

        const MetaGameLevelData* level = mansion.FindLevel(0, 0);
        Expect(level != nullptr && level->metaGameLevelIntro.has_value(), "level 0 needs an opening dialog");
        const MetaGameObjectData* object =
            level != nullptr ? FindBy(level->metaGameObjects, &MetaGameObjectData::id, MetaGame::FirstRepairObjectId)
                             : nullptr;
        // The order matters: `object` is tested before it is used, and the size before `front()`
        // is called. Gold or stars, which other objects may cost, do not pass here unless `IsItem`
        // accepts them.
        Expect(object != nullptr && object->dialogInfo && object->fixItems.size() == 1 &&
                   Economy::IsItem(object->fixItems.front().currency),
               "the tutorial's repair, object 3 of level 0, needs a dialog and a cost of one kind of building item");
    }

private:
    // A `PostStory` dialog is what `EpisodeReader` writes for an entry's `after`, so the opening
    // clue needs `stars: 0` and an `after` in its script.
    static bool OpensTheGame(const ClueLevelPair& clue) {
        return clue.starNumber == 0 &&
               FindBy(clue.levelData.dialogs, &DialogPair::dialogType, DialogType::PostStory) != nullptr;
    }

    void Inspect(const LevelData& level, bool teaches) const {
        // The comparison works both ways: a teaching level without the flag is a fault, and so is
        // the flag on another level.
        Expect(level.showTutorial == teaches,
               "`tutorial` belongs on three levels of story 0: episode 0's first two and episode 1's first clue");
        // An empty name means that the level has no card of its own, which is allowed.
        if (!level.levelInfo.customStoryPopup.empty()) {
            ExpectTemplate(level.levelInfo.customStoryPopup);
        }
        for (const DialogPair& pair : level.dialogs) {
            Inspect(pair.dailogInfo);
        }
    }

    void Inspect(const MiniGameData& miniGame) const {
        // `Faults` returns sentences that already name the mini-game's id, so only `where` has to
        // be added.
        for (const std::string& fault : MiniGameInspector::Faults(content, miniGame)) {
            problems.Add(where, fault);
        }
        for (const DialogPair& pair : miniGame.dialogs) {
            Inspect(pair.dailogInfo);
        }
    }

    // Tests that a level's room can be shown. One key, made from the building and level ids, leads
    // to the template, the thumbnail and the text tags, so a change to that key has to be matched
    // by all of them.
    void InspectRoom(int buildingId, const MetaGameLevelData& level) const {
        const std::string key = Util::Constants::AtlasConstants::GetMetaGameAtlas(buildingId, level.levelId);
        const std::shared_ptr<Platform::Node> room = content.Read<Platform::Node>(key);
        // `holder` points into the node tree, so `room` has to stay alive for as long as `holder`
        // is used.
        const auto* holder = room ? room->Get<MetaGame::MetaGameLevelHolder>() : nullptr;
        Expect(holder != nullptr && !holder->StaticObjects().empty(),
               key + " must be a template that uses MansionRoom");
        Expect(content.HasSprite(key + "/Thumbnail"), key + " has no thumbnail");
        ExpectTag(fmt::format("MetaGame_{}_Name", key));
        for (const MetaGameObjectData& object : level.metaGameObjects) {
            // Without a holder the room has already been reported, so this passes instead of
            // adding one more fault for each object. The object's text is still tested below.
            Expect(holder == nullptr || holder->GetObject(object.id) != nullptr,
                   fmt::format("{} does not show object {}", key, object.id));
            ExpectTag(fmt::format("MetaGame_{}_Object_{}", key, object.id));
        }
    }

    void Inspect(const MetaGameObjectData& object) const {
        Inspect(object.dialogInfo);
        Expect(!object.fixItems.empty(), fmt::format("object {} costs nothing", object.id));
        for (const MetaGameFixItemData& item : object.fixItems) {
            // Whatever `IsItem` accepts counts as a building item; gold and stars are the two
            // currencies named besides.
            const bool payable = item.currency == Economy::CurrencyType::Gold ||
                                 item.currency == Economy::CurrencyType::Star || Economy::IsItem(item.currency);
            // The count includes the item itself, so 1 means that no other item uses its currency.
            // Two items that both cost gold give a count of 2, and the test then fails for both of
            // them.
            Expect(payable && item.amount > 0 &&
                       std::ranges::count(object.fixItems, item.currency, &MetaGameFixItemData::currency) == 1,
                   fmt::format("object {} must cost gold, stars or building items, each once", object.id));
        }
    }

    // A dialog is optional here, so its absence is no fault; callers that need one test for it
    // themselves.
    void Inspect(const std::optional<DialogInfo>& dialog) const {
        if (!dialog) {
            return;
        }
        for (const auto* side : {&dialog->leftCharacter, &dialog->rightCharacter}) {
            for (const std::string& portrait : *side) {
                // The portrait "Arthur.sad" is sought under its full name in the atlas, but the
                // text tag for its speaker is "Arthur". Moods of one speaker therefore need a
                // sprite each and share one name tag.
                const std::string sprite =
                    Util::Constants::AtlasConstants::GetCharacterAtlas(portrait) + "/" + portrait;
                Expect(content.HasSprite(sprite), "there is no portrait " + sprite);
                ExpectTag(Script::SpeakerOf(portrait));
            }
        }
    }

    void ExpectTag(const std::string& tag) const { Expect(content.HasTag(tag), "there is no text " + tag); }

    void ExpectTemplate(const std::string& key) const {
        Expect(content.HasAsset(key, AssetType::Template), "there is no template " + key);
    }

    // Callers build `otherwise` even when the test holds, so their messages may use only values
    // that are valid in both cases.
    void Expect(bool holds, const std::string& otherwise) const {
        if (!holds) {
            problems.Add(where, otherwise);
        }
    }

    const BakedContent& content;
    Problems& problems;
    std::string where;
};

/// The built-in definitions with the downloaded ones added, as the game puts them together.
template <class Data>
Data Merged(const BakedContent& content, std::string_view builtInKey, std::string_view downloadedKey) {
    Data merged;
    // The built-in part is appended before the downloaded one. A part that cannot be read is
    // skipped, and if neither is there the result is an empty `Data`, which makes the loops in
    // `Run` do nothing.
    for (const std::string_view key : {builtInKey, downloadedKey}) {
        if (const auto part = content.Read<Data>(key)) {
            merged.Append(*part);
        }
    }
    return merged;
}

/// What the game takes for granted about the stories and the mansion. Ids need no test: they come from positions.
class DefinitionsCheck final : public Check {
public:
    void Run(const BakedContent& content, Problems& problems) const override {
        const auto stories = Merged<StoriesData>(content, "Stories/StoriesData", "StoriesData");
        for (const StoryData& story : stories.stories) {
            // A negative id means that the story waits for no other. The search covers the merged
            // stories, so a downloaded story may follow a built-in one.
            if (story.conditionStoryId >= 0 && stories.FindStory(story.conditionStoryId) == nullptr) {
                problems.Add("assets/stories", fmt::format("story {} comes after one that is missing", story.storyId));
            }
            for (const EpisodeData& episode : story.episodes) {
                const auto where =
                    fmt::format("assets/stories (story {}, episode {})", story.storyId, episode.episodeId);
                // Each episode gets its own inspector because `where` names the story and the
                // episode; the mansion shares a single one.
                Inspector(content, problems, where).Inspect(episode, story.storyId);
            }
        }

        const auto mansion = Merged<MetaGameData>(content, "MetaGame/MetaGameData", "MetaGameData");
        const Inspector inspector(content, problems, "assets/mansion");
        for (const MetaGameBuildingData& building : mansion.buildings) {
            inspector.Inspect(building);
        }
        // Content without buildings is accepted; only a mansion that has some must have the
        // opening.
        if (!mansion.buildings.empty()) {
            inspector.InspectOpening(mansion);
        }
    }
};

NYRA_BAKE_STEP(DefinitionsCheck);

} // namespace
} // namespace Bake
