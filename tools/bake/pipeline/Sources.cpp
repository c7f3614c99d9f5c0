/*
 * Lists the files under assets/ once, in the constructor, and answers suffix searches from that
 * list. Fingerprints are measured when first asked for and then kept. One object therefore gives
 * the same answers throughout a bake, even if files change meanwhile.
 */
#include "bake/pipeline/Sources.h"

#include "BuildSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Sha256.h"

#include <algorithm>
#include <set>

namespace Bake {

using namespace Platform;
namespace fs = std::filesystem;

Sources::Sources(const fs::path& project) : project(fs::canonical(project)) {
    // With an error code, a project that has no assets folder gives an empty list instead of an
    // exception.
    std::error_code noAssets;
    for (const auto& entry : fs::recursive_directory_iterator(this->project / "assets", noAssets)) {
        const bool forDevelopment = entry.path().parent_path().filename() == "debug";
        if (entry.is_regular_file() && (!forDevelopment || Com::Pelvanto::Nyra::BuildSettings::Development)) {
            assetFiles.push_back(Name(entry.path()));
        }
    }
    // Directories are walked in no specified order; sorting makes the order of the files
    // repeatable.
    std::ranges::sort(assetFiles);
}

fs::path Sources::Name(const fs::path& file) const {
    // Works on the text of the paths alone: "assets/a/../b.yaml" becomes "assets/b.yaml". A full
    // path replaces `project` in the join, and a result that would start with ".." is returned in
    // full.
    const fs::path full = (project / file).lexically_normal();
    const fs::path relative = full.lexically_relative(project);
    return relative.native().starts_with("..") ? full : relative;
}

std::vector<fs::path> Sources::WithSuffix(std::string_view suffix) const {
    // The slash makes the bare name match whole file names only: for ".texts.yaml",
    // "ui/texts.yaml" is found but "ui/mytexts.yaml" is not.
    const std::string bareName = "/" + std::string(suffix.substr(suffix.starts_with('.') ? 1 : 0));
    std::vector<fs::path> files;
    for (const std::string& file : assetFiles) {
        if (file.ends_with(suffix) || file.ends_with(bareName)) {
            files.emplace_back(file);
        }
    }
    return files;
}

std::string Sources::Fingerprint(const fs::path& path) const {
    // Held while measuring, so each path is measured once. Measure must not call back into
    // Fingerprint, as this mutex cannot be locked twice by one thread.
    const std::scoped_lock lock(mutex);
    auto known = fingerprints.find(path);
    if (known == fingerprints.end()) {
        known = fingerprints.emplace(path, Measure(project / path)).first;
    }
    return known->second;
}

std::string Sources::Measure(const fs::path& path) const {
    if (!fs::is_directory(path)) {
        // A missing file has a fingerprint too, so its appearance later counts as a change.
        return Files::ReadIfPresent(path).transform(Sha256::Hex).value_or("missing");
    }
    std::string listing;
    // The set puts the entries in order, since the directory gives them in none. Names go into the
    // hash with the contents, so a rename changes it; subfolders are skipped.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(path), {})) {
        if (fs::is_regular_file(file)) {
            listing += file.filename().string() + Measure(file);
        }
    }
    return Sha256::Hex(listing);
}

} // namespace Bake
