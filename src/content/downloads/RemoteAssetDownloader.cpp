/*
 * One loop, Run, does the work: it waits for a local network, gathers the locations of the labels
 * and fetches what is missing. Labels added meanwhile raise a flag that sends the loop round
 * again, but only after a pass that completed.
 */
#include "content/downloads/RemoteAssetDownloader.h"

#include "content/downloads/ContentLabels.h"
#include "platform/assets/Network.h"
#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

namespace {

constexpr double NetworkPollSeconds = 1;

} // namespace

void RemoteAssetDownloader::Download(CancellationToken token, Labels wanted) {
    cancellationToken = std::move(token);
    labels = std::move(wanted);
    Run().Forget();
}

void RemoteAssetDownloader::AddLabel(std::string_view label) {
    if (HasLabel(label)) {
        return;
    }
    labels.emplace_back(label);
    hasNewLabels = true;
    // A pass still under way needs no second Run, since its loop checks the flag when it ends.
    if (status.Value() == AssetDownloaderStatus::Completed) {
        Run().Forget();
    }
}

bool RemoteAssetDownloader::IsDownloading(std::string_view label) const {
    return HasLabel(label) && status.Value() == AssetDownloaderStatus::Downloading;
}

Task<> RemoteAssetDownloader::Run() {
    do {
        // Cleared before the labels are read, so that one added during the pass sets it again and
        // gets a pass of its own.
        hasNewLabels = false;
        status.Set(AssetDownloaderStatus::Started);
        // Without labels there is nothing to fetch, so the pass doesn't wait for a network either.
        co_await Conclude(labels.empty() ? Task<>() : DownloadAllUntilWifi());
    } while (hasNewLabels && status.Value() == AssetDownloaderStatus::Completed);
}

Task<> RemoteAssetDownloader::DownloadAllUntilWifi() {
    while (Network::Get().GetReachability() != Reachability::LocalArea) {
        status.Set(AssetDownloaderStatus::NoConnection);
        // Unscaled time keeps the polling going when game time is slowed or paused.
        co_await Delay(NetworkPollSeconds, Clock::Unscaled, cancellationToken);
    }
    co_await FetchMissing(co_await GetLocations(), cancellationToken);
}

Task<ResourceLocations> RemoteAssetDownloader::GetLocations() {
    ResourceLocations locations;
    // Walks over a copy, because AddLabel can grow the list during the co_await and invalidate its
    // iterators.
    for (const std::string& label : Labels(labels)) {
        // Intersection demands every label of one query, while the loop joins the results of the
        // separate queries.
        const ResourceLocations found =
            co_await assetDownloader.GetResourceLocations(ContentLabels::RemoteWith(label), MergeMode::Intersection);
        locations.insert(locations.end(), found.begin(), found.end());
    }
    co_return locations;
}

bool RemoteAssetDownloader::HasLabel(std::string_view label) const {
    return std::ranges::find(labels, label) != labels.end();
}

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
