/*
 * Runs a bake in stages: import the source files, combine pieces into assets, refuse duplicate
 * keys, read the results back, run the checks and publish. The stages share `problems`, and
 * publishing happens only while it is empty, so a failed bake leaves the output folders as they
 * were. Imports and combinations are looked up in the cache by a recipe, a text that names the
 * step and what it depends on. Anything that can change a step's result therefore has to be part
 * of its recipe, or a stale result would be reused.
 */
#include "bake/pipeline/Baker.h"

#include "platform/async/Parallel.h"
#include "platform/storage/Files.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Bake {

using namespace Platform;
namespace fs = std::filesystem;

namespace {

/// Raise it when a change to the pipeline makes every cached result wrong.
constexpr int PipelineVersion = 2;

std::string InputsText(const Import::Inputs& inputs) {
    return Json::array({inputs.paths, inputs.suffixes}).dump();
}

// Reads back what InputsText wrote. Text that is not JSON gives empty inputs instead of an
// exception.
Import::Inputs ParseInputs(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    return json.is_array() ? Import::Inputs{json.at(0), json.at(1)} : Import::Inputs{};
}

/// Leaves `folder` holding the catalogue and exactly the bundles in `wanted`.
void Mirror(const fs::path& folder, const std::string& catalogue, const std::set<fs::path>& wanted) {
    std::set<fs::path> kept{folder / Catalogue::FileName};
    for (const fs::path& bundle : wanted) {
        const fs::path target = folder / bundle.filename();
        kept.insert(target);
        // A bundle whose name is already there is not copied again, so a bundle's file name has to
        // change whenever its contents do.
        if (!fs::exists(target)) {
            Files::Write(target, Files::Read(bundle), Files::Durability::Unsynced);
        }
    }
    // New bundles are written before the catalogue and old ones removed after it, so the catalogue
    // does not name a bundle that is still to be copied.
    Files::Write(folder / Catalogue::FileName, catalogue, Files::Durability::Unsynced);
    // The listing is copied into a vector first, because files are removed during the loop.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
        if (!kept.contains(file)) {
            fs::remove(file);
        }
    }
}

} // namespace

Baker::Baker(const BakeFolders& folders) : output(folders.output), sources(folders.project), cache(folders.cache) {}

std::vector<std::string> Baker::Run(std::span<const Registry<Check>::Entry> checks) {
    // Each stage waits for a clean one before it: a file that failed would only be reported again as missing.
    Assets assets = ImportAll();
    if (problems.Empty()) {
        assets = CombineAll(std::move(assets));
        RefuseTwins(assets);
    }
    const BakedContent content(std::move(assets), cache);
    if (problems.Empty()) {
        Validate(content);
    }
    if (problems.Empty()) {
        // `problems` is tested once, before the loop, so a fault found by one check does not keep
        // the next from running.
        for (const auto& check : checks) {
            problems.Guard(check.code, [&] { check.step->Run(content, problems); });
        }
    }
    if (problems.Empty()) {
        Publish(content.Catalogue());
    }
    return problems.Lines();
}

Baker::Assets Baker::ImportAll() {
    struct Job {
        fs::path file;
        const Registry<Importer>::Entry* importer;
        Assets made;
    };
    std::vector<Job> jobs;
    for (const auto& importer : Registry<Importer>::All()) {
        for (const fs::path& file : sources.WithSuffix(importer.step->Suffix())) {
            jobs.push_back({file, &importer});
        }
    }
    // Sorting gives the assets the same order in each bake, whatever order the registry has. That
    // order decides which of two twins counts as the first, and it is part of a combiner's recipe.
    std::ranges::sort(jobs, {}, [](const Job& job) { return std::tie(job.file, job.importer->code); });
    Platform::ForEachInParallel(jobs.size(), [&](std::size_t index) {
        Job& job = jobs[index];
        problems.Guard(job.file, [&] { job.made = ImportFile(*job.importer, job.file); });
    });

    Assets assets;
    for (Job& job : jobs) {
        std::ranges::move(job.made, std::back_inserter(assets));
    }
    return assets;
}

Baker::Assets Baker::ImportFile(const Registry<Importer>::Entry& importer, const fs::path& file) const {
    // What else a file reads is known only from importing it. So the file leads to its list of inputs, and the two
    // together lead to the result.
    const std::string recipe = fmt::format("{} {} {}", Signature(importer.code, importer.step->Version()),
                                           file.string(), sources.Fingerprint(file));
    // Held in a variable so that it lasts until the function returns, across the lookups, the
    // import and both writes to the cache.
    const auto claim = cache.Claim(recipe);
    // If another file that the import read has changed, this lookup still succeeds but the next
    // one misses, since its key includes the fingerprints of those files. The import then runs
    // again and stores a new list.
    if (const auto inputs = cache.Find(recipe)) {
        if (auto assets = cache.FindAssets(recipe + Fingerprint(ParseInputs(*inputs)))) {
            return std::move(*assets);
        }
    }
    Import import(file, sources);
    importer.step->Run(import);
    cache.Put(recipe, InputsText(import.UsedInputs()));
    return cache.PutAssets(recipe + Fingerprint(import.UsedInputs()), import.TakeAssets());
}

// A path adds the fingerprint of its file, while a suffix adds just the names of the files that
// have it. Adding or removing such a file thus changes the result, but editing one does so only if
// its path was recorded too.
std::string Baker::Fingerprint(const Import::Inputs& inputs) const {
    std::string text = "\n";
    for (const std::string& path : inputs.paths) {
        text += fmt::format("{} {}\n", path, sources.Fingerprint(path));
    }
    for (const std::string& suffix : inputs.suffixes) {
        for (const fs::path& file : sources.WithSuffix(suffix)) {
            text += file.string() + '\n';
        }
    }
    return text;
}

std::string Baker::Signature(const fs::path& code, int version) const {
    return fmt::format("{} {} {} {}", PipelineVersion, code.string(), version, sources.Fingerprint(code.parent_path()));
}

// Pieces are taken out of `assets` as their combiner comes up, so a type goes to the first
// combiner that takes it. What is made is kept apart until the end, so no combiner is fed
// another's output. A combiner runs even when there are no pieces for it.
Baker::Assets Baker::CombineAll(Assets assets) {
    Assets combined;
    for (const auto& combiner : Registry<Combiner>::All()) {
        const auto isTaken = [&](const StoredAsset& asset) { return asset.type == combiner.step->Takes(); };
        Assets pieces;
        std::ranges::copy_if(assets, std::back_inserter(pieces), isTaken);
        std::erase_if(assets, isTaken);
        problems.Guard(combiner.code,
                       [&] { std::ranges::move(Combine(combiner, pieces), std::back_inserter(combined)); });
    }
    std::ranges::move(combined, std::back_inserter(assets));
    return assets;
}

Baker::Assets Baker::Combine(const Registry<Combiner>::Entry& combiner, const Assets& pieces) {
    std::string recipe = Signature(combiner.code, combiner.step->Version());
    for (const StoredAsset& piece : pieces) {
        recipe += fmt::format("\n{} {} {} {}", piece.key, piece.labels, piece.hash, piece.source);
    }
    if (auto assets = cache.FindAssets(recipe)) {
        return std::move(*assets);
    }
    std::vector<Asset> loaded(pieces.size());
    Platform::ForEachInParallel(pieces.size(), [&](std::size_t index) { loaded[index] = cache.Load(pieces[index]); });
    std::vector<Asset> made = combiner.step->Run(std::move(loaded), problems);
    // A result made while there are problems is not cached, or the next bake would find it and
    // skip the step that reports them. As `problems` is shared, a fault in an earlier combiner
    // also discards the results of later ones that had to run.
    return problems.Empty() ? cache.PutAssets(recipe, std::move(made)) : Assets();
}

void Baker::RefuseTwins(const Assets& assets) {
    std::map<std::pair<std::string, std::string>, std::string> firstSources;
    for (const StoredAsset& asset : assets) {
        // The key and the type together must be unique, so a template and a sprite may share a
        // key. A third twin is reported against the first as well.
        const auto [first, isNew] = firstSources.try_emplace({asset.key, asset.type}, asset.source);
        if (!isNew) {
            problems.Add(asset.source, fmt::format("the key \"{}\" is already taken by {}", asset.key, first->second));
        }
    }
}

void Baker::Validate(const BakedContent& content) {
    for (const std::string_view type : {AssetType::Template, AssetType::Data}) {
        for (const Asset* asset : content.OfType(type)) {
            // The object that is read is thrown away; only the exception matters. Read throws at
            // its first fault, so an asset shows one problem per bake.
            problems.Guard(asset->source, [&] { content.Read(*asset); });
        }
    }
}

void Baker::Publish(const Catalogue& catalogue) const {
    std::set<fs::path> builtIn;
    std::set<fs::path> remoteBundles;
    std::vector<CatalogueEntry> remoteEntries;
    // The content folder gets the whole catalogue but only the built-in bundles; the remote folder
    // gets the remote bundles and a catalogue of just those entries. With A built in and B remote,
    // "content" lists A and B but holds the bundle of A.
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        (entry.IsRemote() ? remoteBundles : builtIn).insert(cache.BundlePath(entry));
        if (entry.IsRemote()) {
            remoteEntries.push_back(entry);
        }
    }
    Mirror(output / "content", catalogue.Text(), builtIn);
    Mirror(output / "remote", Catalogue(std::move(remoteEntries)).Text(), remoteBundles);
}

} // namespace Bake
