#pragma once

#include "bake/pipeline/Asset.h"
#include "bake/pipeline/SourceError.h"
#include "bake/pipeline/Sources.h"

#include <yaml-cpp/yaml.h>

#include <set>

namespace Bake {

/// The import of one file: what an Importer reads through and emits into. Whatever is read through it counts as an
/// input, so a change there brings the import about again. Relative paths count from the file's folder; those that
/// start with "assets/" or "build/" from the project's root.
class Import {
public:
    /// Every file, folder and search that an import has depended on.
    struct Inputs {
        std::set<std::string> paths;
        std::set<std::string> suffixes;
    };

    Import(std::filesystem::path file, const Sources& sources);

    /// From the project's root, as messages name it.
    const std::filesystem::path& File() const { return file; }
    /// For opening it.
    std::filesystem::path FullPath() const { return sources.Project() / file; }
    const std::filesystem::path& Project() const { return sources.Project(); }

    /// The file, parsed as YAML.
    const YAML::Node& Yaml();
    /// The file as JSON; see ReadJson.
    Json AsJson() { return ReadJson(FullPath()); }
    /// Its `key`, or else its name up to the first dot.
    std::string Key();
    /// Its `labels`.
    std::vector<std::string> Labels();

    /// Makes a file or a folder an input and returns its full path, for code that opens it by itself.
    std::filesystem::path DependOn(const std::filesystem::path& path);
    std::string Read(const std::filesystem::path& path);
    /// A YAML file as JSON, with `!include` spliced in and a "$source" of "file:line" in every map.
    Json ReadJson(const std::filesystem::path& path);
    /// The full paths of the files under assets/ that end in `suffix`. The list is an input; the contents are not.
    std::vector<std::filesystem::path> FindFiles(std::string_view suffix);

    /// Emits an asset under the file's own key and labels.
    void Emit(std::string_view type, Json header, std::vector<std::string> blobs = {});
    void Emit(Asset asset);

    /// "file:line" of a node of Yaml().
    std::string Where(const YAML::Node& node) const;
    [[noreturn]] void Fail(const YAML::Node& node, const std::string& message) const;

    const Inputs& UsedInputs() const { return inputs; }
    std::vector<Asset> TakeAssets() { return std::move(assets); }

private:
    std::filesystem::path file;
    const Sources& sources;
    std::optional<YAML::Node> yaml;
    Inputs inputs;
    std::vector<Asset> assets;
};

} // namespace Bake
