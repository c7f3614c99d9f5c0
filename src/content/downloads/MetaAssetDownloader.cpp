/*
 * Each check ends in one of three ways: it follows the background download if that is fetching
 * this content now, acts on the kind of network if something is missing, or completes at once. On
 * mobile data it stops at WaitingUserInput, and ConfirmDownload carries on from there.
 */
#include "content/downloads/MetaAssetDownloader.h"

#include "content/downloads/ContentLabels.h"
#include "content/downloads/RemoteAssetDownloader.h"
#include "platform/assets/Network.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

MetaAssetDownloader::MetaAssetDownloader(IAssetDownloader& assetDownloader, const RemoteAssetDownloader& background)
    : BaseAssetDownloader(assetDownloader), background(background) {}

Task<> MetaAssetDownloader::Download() {
    // Lets go of a background run that an earlier check was following, so that its outcome can't
    // overwrite the status of this check.
    following.Reset();
    status.Set(AssetDownloaderStatus::Started);
    const DownloadRequirement requirement = co_await assetDownloader.IsDownloadRequired(ContentLabels::OfMetaGame());
    // Set before the status moves on, so that an observer of WaitingUserInput already reads the
    // new Size().
    size = requirement.totalDownloadBytes;
    if (background.IsDownloading(ContentLabels::MetaGame)) {
        FollowBackground().OwnedBy(following);
    } else if (requirement.isRequired) {
        DownloadIfFree();
    } else {
        status.Set(AssetDownloaderStatus::Completed);
    }
}

void MetaAssetDownloader::ConfirmDownload() {
    Conclude(Fetch(ContentLabels::OfMetaGame())).Forget();
}

// Success leads to a fresh check, which completes or fetches what is still missing. A failure
// becomes this downloader's own status.
Task<> MetaAssetDownloader::FollowBackground() {
    const AssetDownloaderStatus outcome = co_await Follow(background, following);
    if (outcome == AssetDownloaderStatus::Completed) {
        // That run may have begun before this content was added to its list.
        Download().Forget();
    } else {
        status.Set(outcome);
    }
}

void MetaAssetDownloader::DownloadIfFree() {
    switch (Network::Get().GetReachability()) {
    case Reachability::NotReachable:
        status.Set(AssetDownloaderStatus::NoConnection);
        break;
    case Reachability::CarrierData:
        status.Set(AssetDownloaderStatus::WaitingUserInput);
        break;
    case Reachability::LocalArea:
        ConfirmDownload();
        break;
    }
}

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
