#pragma once

#include "content/assets/IAssetDownloader.h"
#include "content/downloads/AssetDownloaderStatus.h"
#include "platform/async/Cancellation.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

using Revizidur::AssetSystem::DownloadRequirement;
using Revizidur::AssetSystem::IAssetDownloader;
using Revizidur::AssetSystem::Labels;
using Revizidur::AssetSystem::ResourceLocations;
using DownloadReport = Revizidur::AssetSystem::DownloadStatus;

/// Decides when a group of content is fetched, and tells how that is going.
class BaseAssetDownloader : public Owner {
public:
    const Observable<AssetDownloaderStatus>& Status() const { return status; }
    /// Published in every frame of a download.
    const Subject<DownloadReport>& DownloadStatus() const { return downloadStatus; }

protected:
    explicit BaseAssetDownloader(IAssetDownloader& assetDownloader) : assetDownloader(assetDownloader) {}
    ~BaseAssetDownloader() = default;

    /// Fetches the content that carries all the labels, as Downloading.
    Task<> Fetch(Labels labels);
    /// Fetches whatever is missing of `locations`; when nothing is, the status stays as it was.
    Task<> FetchMissing(ResourceLocations locations, CancellationToken token);
    /// Passes the running download of `other` off as this one's own, while `lifetime` lasts. Gives how it ended, and
    /// leaves the status at Downloading.
    Task<AssetDownloaderStatus> Follow(const BaseAssetDownloader& other, Lifetime& lifetime);
    /// Waits for `work` and makes its outcome the status: Completed, Cancelled or Error. Gives whether it completed.
    Task<bool> Conclude(Task<> work);

    IAssetDownloader& assetDownloader;
    Observable<AssetDownloaderStatus> status{AssetDownloaderStatus::Idle};
    Subject<DownloadReport> downloadStatus;

private:
    IAssetDownloader::Process OnProcess();
};

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
