// The list of all assets: the one that was built in, and the update that was served and kept.

#include "fuzz/Fuzz.h"
#include "platform/assets/BundleStore.h"
#include "platform/assets/Network.h"
#include "platform/assets/WebClient.h"
#include "platform/storage/Files.h"
#include "platform/storage/Sha256.h"

#include <array>

namespace Fuzzing {

namespace {

namespace fs = std::filesystem;
using namespace Platform;

struct CatalogueFixture : Fixture {
    /// A built-in catalogue of one remote asset and one of the application's own.
    static constexpr std::string_view BuiltIn = R"({"assets": [
        {"key": "Stories", "type": "Data", "labels": [], "hash": "%", "size": 10},
        {"key": "Story1", "type": "File", "labels": ["Remote", "Story"], "hash": "%", "size": 2000}]})";

    CatalogueFixture() {
        std::string text(BuiltIn);
        for (std::size_t at; (at = text.find('%')) != std::string::npos;) {
            text.replace(at, 1, Sha256::Hex(std::to_string(at)));
        }
        builtIn = text;
    }

    ContentPlaces Places() const {
        return {folder / "built in", folder / "cache", WebClient::AddressOf(folder / "remote")};
    }

    std::string builtIn;
    Network network{Reachability::NotReachable};
    WebClient web{network};
};

/// What the game asks of a catalogue: entries by key, type and label, and the files that they stand for.
void Use(const BundleStore& bundles) {
    const std::vector<CatalogueEntry>& entries = bundles.GetCatalogue().Entries();
    for (const CatalogueEntry& entry : entries) {
        Expect(bundles.GetCatalogue().Find(entry.key, entry.type) != nullptr, "an entry is not found by its key");
        const std::array<std::string, 2> names{entry.key, entry.labels.empty() ? "Remote" : entry.labels.front()};
        bundles.GetCatalogue().Select(names, MergeMode::Intersection);
        bundles.IsPresent(entry);
    }
    bundles.DownloadSize(entries);
    bundles.CleanCache();
}

} // namespace

void Catalogue(std::string_view input) {
    static CatalogueFixture fixture;
    const fs::path& folder = fixture.folder.Path();
    const ContentPlaces places = fixture.Places();
    fs::remove_all(places.cache);

    // As the catalogue that was built in. What it reads, it writes and reads back the same.
    Files::Write(places.builtIn / Platform::Catalogue::FileName, input, Files::Durability::Unsynced);
    Refusable([&] {
        const BundleStore bundles(places, fixture.web);
        Use(bundles);
        const auto& read = bundles.GetCatalogue().Entries();
        Expect(Platform::Catalogue::Parse(bundles.GetCatalogue().Text()).Entries() == read,
               "the catalogue changed on writing");
    });

    // As an update that was served over the fixture's own, and kept for the next start.
    Files::Write(places.builtIn / Platform::Catalogue::FileName, fixture.builtIn, Files::Durability::Unsynced);
    Files::Write(places.cache / (Sha256::Hex(fixture.builtIn) + ".json"), input, Files::Durability::Unsynced);
    const BundleStore bundles(places, fixture.web);
    Use(bundles);
    Expect(bundles.GetCatalogue().Find("Stories", "Data") != nullptr, "an update replaced a built-in asset");
    Expect(fs::exists(folder / "built in" / Platform::Catalogue::FileName), "the built-in catalogue is gone");
}

} // namespace Fuzzing
