/*
 * Reads a picture's YAML into a Picture and reports mistakes with the file and line where they
 * stand. ReadPicture loads the text, and ParsePicture parses it and hands the root to
 * PictureReader, which uses Expect to refuse maps with missing or unknown members, so a misspelt
 * option is an error instead of being ignored. YAML's own exceptions become SourceErrors as well,
 * so callers can handle a bad file in one way.
 */
#include "bake/pictures/Picture.h"
#include "bake/pipeline/SourceError.h"
#include "bake/pipeline/YamlMembers.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace Bake::Pictures {
namespace {

/// Turns the YAML of one file into a Picture, refusing members that it does not know.
class PictureReader {
public:
    explicit PictureReader(std::filesystem::path file) : file(std::move(file)) {}

    Picture Read(const YAML::Node& root) const {
        Expect(root, {"story", "episode", "room"},
               {"saturation", "thumbnail", "objects", "secrets", "sets", "decor", "levels", "clueLevels"});
        Picture picture;
        picture.source = Where(root.Mark());
        picture.story = root["story"].as<int>();
        picture.episode = root["episode"].as<int>();
        // The room's path is relative to the picture file's folder, not to the working directory.
        picture.room = file.parent_path() / root["room"].as<std::string>();
        ReadOptional(root["saturation"], picture.saturation);
        if (root["thumbnail"]) {
            std::tie(picture.thumbnailX, picture.thumbnailY) = root["thumbnail"].as<std::pair<int, int>>();
        }
        // A list that is left out reads as empty, so the optional ones need no test.
        AddPlacements(root["objects"], {"id", "prop", "at", "size"}, picture.objects);
        AddPlacements(root["secrets"], {"id", "prop", "at", "size"}, picture.secrets);
        AddPlacements(root["decor"], {"prop", "at", "size"}, picture.decor);
        for (const auto& set : root["sets"]) {
            // The map's key is the prop of all members, which may not name a prop themselves. Each
            // call appends, so all sets end up in one list and are told apart by prop.
            AddPlacements(set.second, {"id", "at", "size"}, picture.sets, set.first.as<std::string>());
        }
        picture.levels = ReadLevels(root["levels"]);
        picture.clueLevels = ReadLevels(root["clueLevels"]);
        return picture;
    }

    std::string Where(const YAML::Mark& mark) const { return fmt::format("{}:{}", file.string(), mark.line + 1); }

private:
    void Expect(const YAML::Node& map, Members required, Members optional) const {
        // A missing member is reported at the line where its map begins, an unknown one at its own
        // line.
        for (const std::string_view member : required) {
            if (!map[std::string(member)]) {
                throw SourceError(Where(map.Mark()), fmt::format("\"{}\" is missing", member));
            }
        }
        if (const std::optional<YAML::Node> unknown = UnknownMember(map, {required, optional})) {
            throw SourceError(Where(unknown->Mark()), fmt::format("\"{}\" means nothing here", unknown->Scalar()));
        }
    }

    Pose ReadPose(const YAML::Node& node) const {
        static const std::map<std::string, Pose> poses = {
            {"stand", Pose::Stand}, {"lie", Pose::Lie}, {"hang", Pose::Hang}, {"fly", Pose::Fly}};
        // A placement without a pose stands.
        const auto found = poses.find(node.as<std::string>("stand"));
        if (found == poses.end()) {
            throw SourceError(Where(node.Mark()), "a pose is stand, lie, hang or fly");
        }
        return found->second;
    }

    void AddPlacements(const YAML::Node& list, Members required, std::vector<Placement>& placements,
                       const std::string& sharedProp = {}) const {
        for (const YAML::Node& node : list) {
            Expect(node, required, {"name", "pose", "turn", "flip", "behind", "finish", "after"});
            Placement& placement = placements.emplace_back();
            placement.source = Where(node.Mark());
            // Members of a set take the shared prop. This must come before the name, which
            // defaults to the prop: a member of the set "key" without a name is called "key".
            placement.prop = node["prop"].as<std::string>(sharedProp);
            placement.name = node["name"].as<std::string>(placement.prop);
            std::tie(placement.x, placement.y) = node["at"].as<std::pair<float, float>>();
            placement.size = node["size"].as<float>();
            placement.pose = ReadPose(node["pose"]);
            ReadOptional(node["id"], placement.id);
            ReadOptional(node["turn"], placement.turn);
            ReadOptional(node["flip"], placement.flip);
            ReadOptional(node["behind"], placement.behind);
            ReadOptional(node["finish"], placement.finish);
            ReadOptional(node["after"], placement.after);
        }
    }

    std::vector<Level> ReadLevels(const YAML::Node& list) const {
        std::vector<Level> levels;
        for (const YAML::Node& node : list) {
            Level& level = levels.emplace_back();
            // Read ahead of Expect, because the mode decides what is required: FindAll needs "set"
            // and refuses "find", and other modes do the reverse. A missing mode stays empty here
            // and is then reported by Expect.
            ReadOptional(node["mode"], level.mode);
            Expect(node, {"mode", level.mode == "FindAll" ? "set" : "find"}, {"secret"});
            level.source = Where(node.Mark());
            ReadOptional(node["find"], level.find);
            ReadOptional(node["set"], level.set);
            ReadOptional(node["secret"], level.secret);
        }
        return levels;
    }

    std::filesystem::path file;
};

} // namespace

Picture ReadPicture(const std::filesystem::path& file) {
    const std::ifstream in(file);
    if (!in) {
        throw SourceError(file.string(), "cannot read the picture");
    }
    return ParsePicture((std::ostringstream() << in.rdbuf()).str(), file);
}

Picture ParsePicture(const std::string& text, const std::filesystem::path& file) {
    // Made outside the try block so that the handler can use Where. SourceErrors from the reader
    // pass through unchanged, as they already name their line.
    const PictureReader reader(file);
    try {
        return reader.Read(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        throw SourceError(reader.Where(error.mark), error.msg);
    }
}

} // namespace Bake::Pictures
