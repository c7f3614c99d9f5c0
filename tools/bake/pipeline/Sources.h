#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Bake {

/// The project's files as one bake sees them. Paths count from the project's root. Safe on any thread.
class Sources {
public:
    explicit Sources(const std::filesystem::path& project);

    const std::filesystem::path& Project() const { return project; }
    /// `file` counted from the project's root, or in full when it lies outside.
    std::filesystem::path Name(const std::filesystem::path& file) const;

    /// The files under assets/ whose names end in `suffix`, sorted. ".texts.yaml" also finds "texts.yaml".
    std::vector<std::filesystem::path> WithSuffix(std::string_view suffix) const;

    /// A text that changes when the file does, or any file directly in the folder.
    std::string Fingerprint(const std::filesystem::path& path) const;

private:
    std::string Measure(const std::filesystem::path& path) const;

    std::filesystem::path project;
    std::vector<std::string> assetFiles;
    mutable std::mutex mutex;
    mutable std::map<std::string, std::string> fingerprints;
};

} // namespace Bake
