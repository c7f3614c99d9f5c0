#pragma once

#include "platform/assets/Bundle.h"
#include "platform/assets/Catalogue.h"
#include "platform/async/Subject.h"
#include "platform/async/Task.h"

#include <filesystem>
#include <map>

namespace Platform {

class WebClient;

/// Where the content comes from.
struct ContentPlaces {
    /// Holds the catalogue and the built-in bundles.
    std::filesystem::path builtIn;
    /// Keeps what was downloaded.
    std::filesystem::path cache;
    /// Serves the remote bundles and their catalogue.
    std::string address;

    /// The content baked beside the running program. An empty `address` stands for the build's own remote folder.
    static ContentPlaces BesideProgram(const std::filesystem::path& dataFolder, std::string_view address = {});
};

/// The catalogue, and the bundles that are on the device. A download enters the cache only whole and with the right
/// checksum.
class BundleStore final : public Owner {
public:
    using Progress = std::function<void(std::int64_t downloadedBytes)>;
    using AddressRewriter = std::function<std::string(const CatalogueEntry&, std::string address)>;

    /// Throws when there is no built-in catalogue.
    BundleStore(ContentPlaces places, WebClient& web);
    ~BundleStore() { GetLifetime().End(); }

    const Catalogue& GetCatalogue() const { return catalogue; }

    /// Takes the remote assets from the catalogue that is served now. Gives whether that changed anything.
    Task<bool> UpdateCatalogue();
    /// Deletes the downloads that the catalogue no longer lists.
    void CleanCache() const;

    bool IsPresent(const CatalogueEntry& entry) const;
    /// The bytes still to fetch for `entries`; a bundle that is listed twice counts once.
    std::int64_t DownloadSize(std::span<const CatalogueEntry> entries) const;
    /// Fetches what is missing of `entries`, and tells `progress` in every frame. Downloads that overlap share their
    /// transfers. At the first failure it throws and reports no more; the bundles that came before are kept.
    Task<> Download(std::vector<CatalogueEntry> entries, Progress progress = {});

    /// Published when a bundle has entered the cache.
    const Subject<CatalogueEntry>& Downloaded() const { return arrivals; }

    /// A job that reads a bundle which is present, and may run on any thread. It throws when a download has been
    /// damaged, after deleting it so that it is fetched again.
    std::function<Bundle()> Reader(const CatalogueEntry& entry) const;

    /// Passes the address of every download through `rewriter`.
    void SetAddressRewriter(AddressRewriter rewriter) { rewriteAddress = std::move(rewriter); }

private:
    struct Fetching {
        Task<> task;
        std::int64_t received = 0;
    };

    std::vector<CatalogueEntry> Missing(std::span<const CatalogueEntry> entries) const;
    std::filesystem::path PathOf(const CatalogueEntry& entry) const;
    std::string AddressOf(std::string_view fileName) const;
    void RestoreUpdate();
    Task<> Fetch(CatalogueEntry entry);

    ContentPlaces places;
    WebClient& web;
    Catalogue catalogue;
    /// Named after the built-in catalogue, so that a new version of the application does not inherit an old update.
    std::filesystem::path updateFile;
    /// By hash.
    std::map<std::string, Fetching> fetching;
    AddressRewriter rewriteAddress;
    Subject<CatalogueEntry> arrivals;
};

} // namespace Platform
