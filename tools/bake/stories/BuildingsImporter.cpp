/*
 * Rewrites authored buildings into the nested records of one data asset. Run goes through the
 * buildings, ReadBuilding through their levels and ReadLevel through their objects, and each of
 * these readers passes its entry to AllowOnly before reading from it. A member that is new to the
 * format therefore has to be added to that list as well as read.
 */
#include "bake/pipeline/Importer.h"
#include "bake/pipeline/YamlReader.h"
#include "bake/stories/Script.h"

namespace Bake {
namespace {

using namespace Script;

// When the entry lacks `moment`, the field is left out of the record altogether, not set to null.
void AddDialog(Json& record, const char* field, const Json& entry, const char* moment) {
    if (entry.contains(moment)) {
        record[field] = ReadDialog(entry[moment]);
    }
}

Json ReadObject(const Json& entry) {
    AllowOnly(entry, {"id", "cost", "after"});
    // FixItems starts as an array, so an object with an empty cost still has the field.
    Json object{{"Id", Require(entry, "id")}, {"FixItems", Json::array()}, {SourceKey, SourceOf(entry)}};
    // The reader puts "$source" in every map, and left in, it would become a currency here.
    // `{coins: 50}` gives one item with Currency "coins" and Amount 50. The copy needs a name
    // because items() only refers to it during the loop.
    const Json cost = WithoutSources(Require(entry, "cost"));
    for (const auto& [currency, amount] : cost.items()) {
        object["FixItems"].push_back({{"Currency", currency}, {"Amount", amount}});
    }
    AddDialog(object, "DialogInfo", entry, "after");
    return object;
}

/// Levels open one after another.
Json ReadLevel(const Json& entry) {
    AllowOnly(entry, {"id", "floor", "before", "after", "objects"});
    // Read as a number because conditionLevel is worked out from it: id 3 gives 2, and id 1 gives
    // 0.
    const int id = Require(entry, "id");
    Json level{{"levelId", id},
               {"floorNumber", Require(entry, "floor")},
               {"conditionLevel", id - 1},
               {"metaGameLevelIntro", ReadDialog(Require(entry, "before"))}};
    AddDialog(level, "metaGameLevelOutro", entry, "after");
    for (const Json& object : Require(entry, "objects")) {
        // The first push_back turns the absent member into an array, so a level with an empty
        // `objects` has no metaGameObjects at all.
        level["metaGameObjects"].push_back(ReadObject(object));
    }
    return level;
}

Json ReadBuilding(const Json& entry) {
    AllowOnly(entry, {"id", "floors", "showComingSoon", "intro", "levels"});
    // Two floors give a numberOfFloors of 2 and two floorTags in the same order. Without `floors`
    // the number is 0 and floorTags is absent.
    const Json floors = entry.value("floors", Json::array());
    Json building{{"buildingId", Require(entry, "id")},
                  {"numberOfFloors", floors.size()},
                  {"showComingSoon", entry.value("showComingSoon", false)}};
    AddDialog(building, "metaGameIntro", entry, "intro");
    for (const Json& tag : floors) {
        building["floorTags"].push_back(Json{{"tag", tag}});
    }
    for (const Json& level : Require(entry, "levels")) {
        building["levels"].push_back(ReadLevel(level));
    }
    return building;
}

/// Reads "X.buildings.yaml", the repairs of the mansion with their costs and dialogs, into a MetaGameData.
class BuildingsImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".buildings.yaml"; }

    // Keeps everything in locals, as one importer object serves many threads. All buildings of a
    // file leave as a single asset; without a `key`, "mansion.buildings.yaml" is filed under
    // "mansion".
    void Run(Import& import) const override {
        const Json file = import.AsJson();
        Json buildings = Json::array();
        for (const Json& building : Require(file, "buildings")) {
            buildings.push_back(ReadBuilding(building));
        }
        import.Emit(AssetType::Data, {{"type", "MetaGameData"}, {"value", {{"buildings", buildings}}}});
    }
};

NYRA_BAKE_STEP(BuildingsImporter);

} // namespace
} // namespace Bake
