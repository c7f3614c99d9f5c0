#pragma once

#include "content/downloads/BaseAssetDownloader.h"
#include "ui/popups/BasePopupExtended.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Shows a running download, closes when it completes and says so when it fails. It takes "size" (std::int64_t, in
/// bytes) and "downloader" (const BaseAssetDownloader*).
class DownloadPopup final : public BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    Task<> OnOpening(PopupArgs args) override;

private:
    void OnProcess(Util::DownloadHelper::DownloadReport report);
    void OnCompleted(Util::DownloadHelper::AssetDownloaderStatus status);
    void ShowError(bool failed);

    Ref<Image> progressBar;
    Ref<Label> progressText;
    Ref<Node> errorObject;
    Ref<Node> downloadObject;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
