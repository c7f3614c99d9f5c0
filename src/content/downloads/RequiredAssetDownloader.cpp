/*
 * Finds the content that carries both the remote and the required label and fetches what is
 * missing, without looking at the kind of network. Download doesn't wait; progress and outcome
 * show in the status.
 */
#include "content/downloads/RequiredAssetDownloader.h"

#include "content/downloads/ContentLabels.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

void RequiredAssetDownloader::Download(CancellationToken token) {
    status.Set(AssetDownloaderStatus::Started);
    Conclude(DownloadAll(std::move(token))).Forget();
}

Task<> RequiredAssetDownloader::DownloadAll(CancellationToken token) {
    const Labels labels = ContentLabels::RemoteWith(ContentLabels::Required);
    co_await FetchMissing(co_await assetDownloader.GetResourceLocations(labels, MergeMode::Intersection), token);
}

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
