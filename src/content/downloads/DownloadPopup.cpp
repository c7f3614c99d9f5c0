/*
 * Two subscriptions drive the popup while it is open: byte reports move the bar and the text, and
 * status changes either close it or swap the progress view for the error view. The popup only
 * listens; whoever opens it starts the download and passes the downloader in.
 */
#include "content/downloads/DownloadPopup.h"

#include "core/util/NumberUtility.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

using namespace Util::DownloadHelper;
using Util::NumberUtility::FormatBytes;

NYRA_COMPONENT(DownloadPopup)

void DownloadPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("progressBar", progressBar);
    fields.Required("progressText", progressText);
    fields.Required("errorObject", errorObject);
    fields.Required("downloadObject", downloadObject);
}

Task<> DownloadPopup::OnOpening(PopupArgs args) {
    co_await BasePopupExtended::OnOpening(args);
    PushLayout(TopBar::TopCanvasViewLayout::None, true);
    // Shows zero of the expected size until the first report arrives.
    OnProcess({0, args.Get<std::int64_t>("size")});
    ShowError(false);

    // The pointer is used at once, so whoever opens the popup must pass one that is not null.
    const auto* downloader = args.Get<const BaseAssetDownloader*>("downloader");
    downloader->DownloadStatus().Subscribe(WhileOpen(), [this](DownloadReport report) { OnProcess(report); });
    downloader->Status().Subscribe(WhileOpen(), [this](AssetDownloaderStatus status) { OnCompleted(status); });
}

void DownloadPopup::OnProcess(DownloadReport report) {
    const auto [downloaded, total] = report;
    progressText->SetText(FormatBytes(downloaded) + "/" + FormatBytes(total));
    // A total of 0 gives an empty bar instead of a division by zero; 512 of 2048 bytes gives 0.25.
    progressBar->SetFillAmount(total > 0 ? static_cast<float>(downloaded) / static_cast<float>(total) : 0);
}

void DownloadPopup::OnCompleted(AssetDownloaderStatus status) {
    using enum AssetDownloaderStatus;
    if (status == Completed) {
        ClosePopup();
    } else if (status == Error || status == NoConnection || status == Cancelled) {
        ShowError(true);
    }
}

// The two views exclude each other: after each call exactly one of them is active.
void DownloadPopup::ShowError(bool failed) {
    downloadObject->SetActive(!failed);
    errorObject->SetActive(failed);
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
