#pragma once

#include "content/downloads/BaseAssetDownloader.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

/// Fetches, in the background and only over a local network, the content that the player is about to reach.
class RemoteAssetDownloader final : public BaseAssetDownloader {
public:
    explicit RemoteAssetDownloader(IAssetDownloader& assetDownloader) : BaseAssetDownloader(assetDownloader) {}

    /// Starts on the content that carries any of the labels, and returns.
    void Download(CancellationToken token, Labels wanted);

    /// A completed download starts again for the new label, and a running one when it has completed. One that failed or
    /// was cancelled stays so.
    void AddLabel(std::string_view label);

    /// Whether bytes are being fetched now and `label` is among those asked for.
    bool IsDownloading(std::string_view label) const;

private:
    Task<> Run();
    Task<> DownloadAllUntilWifi();
    Task<ResourceLocations> GetLocations();
    bool HasLabel(std::string_view label) const;

    CancellationToken cancellationToken;
    Labels labels;
    /// Whether a label has come since the list was last read.
    bool hasNewLabels = false;
};

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
