/*
 * Keeps a catalogue of built-in and served assets, and brings remote bundles into a cache folder.
 * The constructor reads the built-in catalogue and lays the stored update over it; UpdateCatalogue
 * later does the same with a freshly served one. Download starts or joins one transfer per hash
 * through a shared map of fetches, which IsPresent and CleanCache also consult, and Reader gives
 * the job that turns a present file into a Bundle.
 */
#include "platform/assets/BundleStore.h"

#include "platform/assets/WebClient.h"
#include "platform/async/WorkerPool.h"
#include "platform/storage/Files.h"
#include "platform/storage/Sha256.h"

#include <fcntl.h>

#include <set>

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t CatalogueByteLimit = 16 * 1024 * 1024;

/// The built-in assets of `current` and the remote assets of `served`. Nothing served replaces what is built in.
Catalogue Merged(const Catalogue& current, const Catalogue& served) {
    std::vector<CatalogueEntry> entries = current.Entries();
    std::erase_if(entries, std::mem_fn(&CatalogueEntry::IsRemote));
    for (const CatalogueEntry& entry : served.Entries()) {
        const CatalogueEntry* known = current.Find(entry.key, entry.type);
        // Looks in the current catalogue, not in the list being built: a served entry may replace
        // a remote one, but is dropped when it shares key and type with a built-in asset.
        if (entry.IsRemote() && (known == nullptr || known->IsRemote())) {
            entries.push_back(entry);
        }
    }
    return Catalogue(std::move(entries));
}

} // namespace

ContentPlaces ContentPlaces::BesideProgram(const fs::path& dataFolder, std::string_view address) {
    const fs::path build = Files::ProgramFolder().parent_path();
    return {build / "content", dataFolder / "ContentCache",
            address.empty() ? WebClient::AddressOf(build / "remote") : std::string(address)};
}

BundleStore::BundleStore(ContentPlaces places, WebClient& web) : places(std::move(places)), web(web) {
    const std::string text = Files::Read(this->places.builtIn / Catalogue::FileName);
    catalogue = Catalogue::Parse(text);
    updateFile = this->places.cache / (Sha256::Hex(text) + ".json");
    RestoreUpdate();
}

void BundleStore::RestoreUpdate() {
    // Parsing comes before the assignment, so a damaged update leaves the built-in catalogue in
    // place.
    try {
        if (const auto update = Files::ReadIfPresent(updateFile)) {
            catalogue = Merged(catalogue, Catalogue::Parse(*update));
        }
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("The stored catalogue update is ignored: {}", failure.what()));
    }
}

Task<bool> BundleStore::UpdateCatalogue() {
    const std::string text =
        co_await web.Fetch({AddressOf(Catalogue::FileName), CatalogueByteLimit, WebPurpose::Catalogue});
    Catalogue updated = Merged(catalogue, Catalogue::Parse(text));
    if (updated.Entries() == catalogue.Entries()) {
        co_return false;
    }
    // Stores the text as served, since RestoreUpdate merges it again. If this throws, the
    // catalogue in memory is still the old one.
    Files::Write(updateFile, text);
    catalogue = std::move(updated);
    co_return true;
}

void BundleStore::CleanCache() const {
    std::set<fs::path> wanted{updateFile};
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        wanted.insert(PathOf(entry));
    }
    std::error_code ignored;
    // The listing is copied first so that removing files does not disturb the iteration; a cache
    // folder that cannot be opened gives an empty one.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(places.cache, ignored), {})) {
        // A download's draft is named after its bundle, and is still needed while it is being written.
        const std::string name = file.filename();
        // Fetches are kept by hash, so a file is looked up by the part of its name before the
        // first dot, or by the whole name if it has none.
        const auto fetch = fetching.find(name.substr(0, name.find('.')));
        if (!wanted.contains(file) && (fetch == fetching.end() || fetch->second.task.IsDone())) {
            fs::remove(file, ignored);
        }
    }
}

bool BundleStore::IsPresent(const CatalogueEntry& entry) const {
    if (!entry.IsRemote()) {
        return true;
    }
    // The file appears at a moment of the worker's choosing; it counts from when the main thread has been told.
    if (const auto fetch = fetching.find(entry.hash); fetch != fetching.end() && !fetch->second.task.IsDone()) {
        return false;
    }
    std::error_code missing;
    // For an absent file file_size gives the largest unsigned value, which cmp_equal does not
    // confuse with a signed size; a file of another length counts as absent too.
    return std::cmp_equal(fs::file_size(PathOf(entry), missing), entry.size);
}

std::int64_t BundleStore::DownloadSize(std::span<const CatalogueEntry> entries) const {
    std::int64_t size = 0;
    for (const CatalogueEntry& entry : Missing(entries)) {
        size += entry.size;
    }
    return size;
}

Task<> BundleStore::Download(std::vector<CatalogueEntry> entries, Progress progress) {
    std::int64_t downloaded = 0;
    for (const CatalogueEntry& entry : Missing(entries)) {
        // The map does not move its nodes and nothing is erased from it, so this reference
        // survives the waits below.
        Fetching& fetch = fetching[entry.hash];
        // A task still running is joined. A finished one is replaced only if the bundle is absent,
        // which retries a failed transfer and skips what another Download brought in while this
        // one was waiting.
        if (fetch.task.IsDone() && !IsPresent(entry)) {
            fetch.received = 0;
            fetch.task = Fetch(entry);
        }
        const Task<> task = fetch.task;
        while (progress && !task.IsDone()) {
            // With a first bundle of 300 bytes finished and 50 of the next received, this reports
            // 350.
            progress(downloaded + fetch.received);
            co_await NextFrame();
        }
        co_await task;
        downloaded += entry.size;
        arrivals.Publish(entry);
    }
}

std::function<Bundle()> BundleStore::Reader(const CatalogueEntry& entry) const {
    // Captures copies and not the store, so that the job does not touch the catalogue or the
    // fetches from another thread.
    return [entry, path = PathOf(entry)] {
        // Open for as long as the bundle's blobs may be read again, even once a newer download has replaced it.
        auto file = std::make_shared<FileDescriptor>(path, O_RDONLY);
        const std::string bytes = file->ReadToEnd();
        if (entry.IsRemote() && Sha256::Hex(bytes) != entry.hash) {
            fs::remove(path);
            throw std::runtime_error(fmt::format("The downloaded copy of {} is damaged", entry.key));
        }
        Bundle bundle = Bundle::Unpack(bytes);
        bundle.file = std::move(file);
        return bundle;
    };
}

std::vector<CatalogueEntry> BundleStore::Missing(std::span<const CatalogueEntry> entries) const {
    std::vector<CatalogueEntry> missing;
    std::set<std::string> seen;
    for (const CatalogueEntry& entry : entries) {
        if (!IsPresent(entry) && seen.insert(entry.hash).second) {
            missing.push_back(entry);
        }
    }
    return missing;
}

fs::path BundleStore::PathOf(const CatalogueEntry& entry) const {
    return (entry.IsRemote() ? places.cache : places.builtIn) / entry.FileName();
}

std::string BundleStore::AddressOf(std::string_view fileName) const {
    return fmt::format("{}{}{}", places.address, places.address.ends_with('/') ? "" : "/", fileName);
}

Task<> BundleStore::Fetch(CatalogueEntry entry) {
    const std::string address = AddressOf(entry.FileName());
    std::string bytes = co_await web.Fetch({
        .url = rewriteAddress ? rewriteAddress(entry, address) : address,
        .byteLimit = entry.size,
        .purpose = WebPurpose::Download,
        .onProgress = Guard([this, hash = entry.hash](std::int64_t received) { fetching[hash].received = received; }),
    });
    // The length is compared first, so a wrong one is refused without hashing, and a mismatch
    // throws before anything is written to the cache.
    co_await RunInBackground([bytes = std::move(bytes), entry, path = PathOf(entry)] {
        if (std::ssize(bytes) != entry.size || Sha256::Hex(bytes) != entry.hash) {
            throw WebError(fmt::format("The download of {} does not match its checksum", entry.key));
        }
        Files::Write(path, bytes);
    });
}

} // namespace Platform
