#pragma once

#include "bake/pipeline/Check.h"
#include "bake/pipeline/Combiner.h"
#include "bake/pipeline/Importer.h"

namespace Bake {

struct BakeFolders {
    /// Holds assets/.
    std::filesystem::path project;
    /// Receives content/ (the catalogue and the built-in bundles) and remote/ (what is served for download).
    std::filesystem::path output;
    std::filesystem::path cache;
};

/// One bake: imports every file, combines the pieces, checks the whole and publishes it.
class Baker {
public:
    explicit Baker(const BakeFolders& folders);

    /// Returns what is wrong, a line for each fault. Unless that is nothing, the output stays as it was.
    std::vector<std::string> Run(std::span<const Registry<Check>::Entry> checks = Registry<Check>::All());

private:
    using Assets = std::vector<StoredAsset>;

    Assets ImportAll();
    Assets ImportFile(const Registry<Importer>::Entry& importer, const std::filesystem::path& file) const;
    std::string Fingerprint(const Import::Inputs& inputs) const;
    std::string Signature(const std::filesystem::path& code, int version) const;
    Assets CombineAll(Assets assets);
    Assets Combine(const Registry<Combiner>::Entry& combiner, const Assets& pieces);
    void RefuseTwins(const Assets& assets);
    void Validate(const BakedContent& content);
    void Publish(const Platform::Catalogue& catalogue) const;

    std::filesystem::path output;
    Sources sources;
    Cache cache;
    Problems problems;
};

} // namespace Bake
