#pragma once

#include "content/downloads/BaseAssetDownloader.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

class RemoteAssetDownloader;

/// Fetches the content of the building-repair game when its screen asks. It shows nothing itself.
class MetaAssetDownloader final : public BaseAssetDownloader {
public:
    MetaAssetDownloader(IAssetDownloader& assetDownloader, const RemoteAssetDownloader& background);

    /// Checks what is missing. Afterwards the status is Completed, Downloading (its own download or the background
    /// one), WaitingUserInput on mobile data, or NoConnection.
    Task<> Download();
    /// Downloads on whatever network there is; for when the player has accepted.
    void ConfirmDownload();

    /// The bytes that the last check found missing.
    std::int64_t Size() const { return size; }

private:
    Task<> FollowBackground();
    void DownloadIfFree();

    const RemoteAssetDownloader& background;
    Lifetime following;
    std::int64_t size = 0;
};

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
