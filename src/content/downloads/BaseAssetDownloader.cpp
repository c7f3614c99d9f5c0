/*
 * Runs downloads and turns their course into a status and a stream of progress reports. Fetch and
 * FetchMissing start the work and set Downloading; Conclude awaits such a task and sets the final
 * status. Follow instead mirrors another downloader's reports and returns the status that ends the
 * wait.
 */
#include "content/downloads/BaseAssetDownloader.h"

#include "core/util/PelvantoLogger.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

Task<> BaseAssetDownloader::Fetch(Labels labels) {
    // Set in the call itself, before the returned task is awaited.
    status.Set(AssetDownloaderStatus::Downloading);
    return assetDownloader.Download(OnProcess(), std::move(labels));
}

Task<> BaseAssetDownloader::FetchMissing(ResourceLocations locations, CancellationToken token) {
    const DownloadRequirement requirement = co_await assetDownloader.IsDownloadRequired(locations);
    // The calls to the downloader are not given the token, so it is checked after each wait.
    token.ThrowIfCancelled();
    if (requirement.isRequired) {
        status.Set(AssetDownloaderStatus::Downloading);
        co_await assetDownloader.Download(OnProcess(), locations);
        token.ThrowIfCancelled();
    }
}

Task<AssetDownloaderStatus> BaseAssetDownloader::Follow(const BaseAssetDownloader& other, Lifetime& /*lifetime*/) {
    Lifetime following;
    const CompletionSource<AssetDownloaderStatus> outcome;
    other.DownloadStatus().Subscribe(following, OnProcess());
    // The next change of the other's status is the result, so it should already be at Downloading
    // when this starts.
    other.Status().Changed().Subscribe(following, [outcome](AssetDownloaderStatus next) { outcome.SetResult(next); });
    status.Set(AssetDownloaderStatus::Downloading);
    co_return co_await outcome.GetTask();
}

Task<bool> BaseAssetDownloader::Conclude(Task<> work) {
    auto outcome = AssetDownloaderStatus::Completed;
    try {
        co_await work;
    } catch (const OperationCancelled&) {
        outcome = AssetDownloaderStatus::Cancelled;
    } catch (const std::exception& failure) {
        // Networks fail as a matter of course; the status is how the player hears of it.
        PelvantoLogger::Log(fmt::format("Downloader: Download Failed: {}", failure.what()));
        outcome = AssetDownloaderStatus::Error;
    }
    status.Set(outcome);
    co_return outcome == AssetDownloaderStatus::Completed;
}

IAssetDownloader::Process BaseAssetDownloader::OnProcess() {
    // Reports followed from another downloader come through here too, so listeners need only this
    // one's subject.
    return Guard([this](DownloadReport report) { downloadStatus.Publish(report); });
}

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
