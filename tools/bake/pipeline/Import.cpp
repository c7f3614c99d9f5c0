/*
 * Serves one file to its importer and notes what the result depends on. Paths pass through
 * DependOn, which Read and ReadJson use as well, and searches through FindFiles; both record the
 * request in `inputs`. Emitted assets gather in `assets` until they are taken.
 */
#include "bake/pipeline/Import.h"

#include "bake/pipeline/YamlReader.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

namespace Bake {

namespace fs = std::filesystem;

Import::Import(fs::path file, const Sources& sources) : file(std::move(file)), sources(sources) {}

// Parses on the first call and keeps the tree, so Key, Labels and Where work on the same nodes.
// Reading the file this way does not add it to `inputs`.
const YAML::Node& Import::Yaml() {
    if (!yaml) {
        yaml = YAML::Load(Platform::Files::Read(FullPath()));
    }
    return *yaml;
}

std::string Import::Key() {
    const std::string name = file.filename();
    // "forest.atlas.yaml" without a `key` gives "forest"; a name with no dot is used whole.
    return Yaml()["key"].as<std::string>(name.substr(0, name.find('.')));
}

std::vector<std::string> Import::Labels() {
    const YAML::Node labels = Yaml()["labels"];
    return labels ? labels.as<std::vector<std::string>>() : std::vector<std::string>();
}

fs::path Import::DependOn(const fs::path& path) {
    const bool fromRoot = path.native().starts_with("assets/") || path.native().starts_with("build/");
    // From "assets/maps/a.yaml", "b.png" becomes "assets/maps/b.png". A full path replaces the
    // folder it is joined to, so it works here too.
    const fs::path name = sources.Name(fromRoot ? path : file.parent_path() / path);
    // Recorded before anything is opened, so a path that does not exist yet is an input as well.
    inputs.paths.insert(name);
    return sources.Project() / name;
}

std::string Import::Read(const fs::path& path) {
    return Platform::Files::Read(DependOn(path));
}

Json Import::ReadJson(const fs::path& path) {
    // The reader names files from the root. Joined to the project they are full paths, which
    // DependOn does not count from this file's folder, and each included file becomes an input.
    YamlReader reader([this](const fs::path& name) { return Read(sources.Project() / name); });
    return reader.Read(sources.Name(DependOn(path)));
}

std::vector<fs::path> Import::FindFiles(std::string_view suffix) {
    inputs.suffixes.emplace(suffix);
    std::vector<fs::path> files = sources.WithSuffix(suffix);
    for (fs::path& found : files) {
        found = sources.Project() / found;
    }
    return files;
}

void Import::Emit(std::string_view type, Json header, std::vector<std::string> blobs) {
    Emit({Key(), std::string(type), Labels(), std::move(header), std::move(blobs)});
}

void Import::Emit(Asset asset) {
    // A source that the importer set itself, such as a "file:line" from Where, is kept.
    if (asset.source.empty()) {
        asset.source = file;
    }
    assets.push_back(std::move(asset));
}

std::string Import::Where(const YAML::Node& node) const {
    return node && !node.Mark().is_null() ? fmt::format("{}:{}", file.string(), node.Mark().line + 1) : file.string();
}

void Import::Fail(const YAML::Node& node, const std::string& message) const {
    throw SourceError(Where(node), message);
}

} // namespace Bake
