#pragma once

#include "bake/pipeline/Asset.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>

namespace Bake {

/// The member that says which "file:line" a map was written at.
inline constexpr const char* SourceKey = "$source";

/// Where `json` was written, or `fallback` when it does not say.
std::string SourceOf(const Json& json, const std::string& fallback = {});

/// `json` with no "$source" left in it.
Json WithoutSources(Json json);

/// Reads YAML as JSON. Quoted scalars are texts; plain ones are numbers, true or false when they look it.
/// `!include file` splices another file in, and `<<: *anchor` supplies the members that a map leaves out.
class YamlReader {
public:
    using Opener = std::function<std::string(const std::filesystem::path&)>;

    /// `open` gives the text of a file named from the project's root.
    explicit YamlReader(Opener open) : open(std::move(open)) {}

    Json Read(const std::filesystem::path& file);

private:
    Json Convert(const YAML::Node& node);
    Json ConvertMap(const YAML::Node& map);
    Json Include(const YAML::Node& name);
    std::string Where(const YAML::Mark& mark) const;

    Opener open;
    /// The file being read, after those that include it.
    std::vector<std::filesystem::path> files;
};

} // namespace Bake
