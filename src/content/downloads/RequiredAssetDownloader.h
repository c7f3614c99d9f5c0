#pragma once

#include "content/downloads/BaseAssetDownloader.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

/// Fetches, at start-up and on any network, the content that every player needs.
class RequiredAssetDownloader final : public BaseAssetDownloader {
public:
    explicit RequiredAssetDownloader(IAssetDownloader& assetDownloader) : BaseAssetDownloader(assetDownloader) {}

    /// Starts the download and returns. After an Error it can be called again.
    void Download(CancellationToken token = {});

private:
    Task<> DownloadAll(CancellationToken token);
};

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
