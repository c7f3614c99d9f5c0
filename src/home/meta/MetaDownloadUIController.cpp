/*
 * Translates the state of the asset download into a panel with a title, and below it either a
 * progress bar or a description. Initialize hides the panel and subscribes to both the status and
 * the byte counts of the downloader. OnStatus chooses the layout for each state, while
 * ShowProgress only refreshes the bar and its text. The downloader holds all the state; the panel
 * keeps none of its own.
 */
#include "home/meta/MetaDownloadUIController.h"

#include "content/language/LanguageBase.h"
#include "core/util/NumberUtility.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using namespace Util::DownloadHelper;
using Util::NumberUtility::FormatBytes;

NYRA_COMPONENT(MetaDownloadUIController)

void MetaDownloadUIController::Describe(Fields& fields) {
    fields.Required("drawerButton", drawerButton);
    fields.Required("title", title);
    fields.Required("description", description);
    fields.Required("yesButton", yesButton);
    fields.Required("progressObject", progressObject);
    fields.Required("progressBar", progressBar);
    fields.Required("progressText", progressText);
    // The confirmation goes straight to the downloader; the panel changes only when a new status
    // comes back.
    fields.Action("OnConfirm", [this] { metaAssetDownloader->ConfirmDownload(); });
}

void MetaDownloadUIController::Inject(Container& services) {
    services.Fill(metaAssetDownloader);
}

void MetaDownloadUIController::Initialize() {
    Show(false);
    // Both subscriptions last as long as the component and do not depend on Show, so the panel is
    // up to date whenever it is shown.
    metaAssetDownloader->Status().Subscribe(*this, [this](AssetDownloaderStatus status) { OnStatus(status); });
    metaAssetDownloader->DownloadStatus().Subscribe(
        *this, [this](const DownloadReport& report) { ShowProgress(report.downloadedBytes, report.totalBytes); });
}

void MetaDownloadUIController::Show(bool show) const {
    SetActive(show);
    drawerButton->SetActive(!show);
}

void MetaDownloadUIController::OnStatus(AssetDownloaderStatus status) const {
    using enum AssetDownloaderStatus;
    const std::int64_t size = metaAssetDownloader->Size();
    // Every status starts from the progress layout. The cases that need words swap it for the
    // description through ShowDescription, so nothing is left over from the status before.
    description->SetActive(false);
    yesButton->SetActive(status == WaitingUserInput);
    progressObject->SetActive(true);
    switch (status) {
    case Idle:
    case Started:
    case Downloading:
        title->SetTag("downloading");
        ShowProgress(0, size);
        break;
    case Completed:
        title->SetTag("loading");
        ShowProgress(size, size);
        // Set outright, so that the bar is full even for a size of zero, where a share of the
        // total means nothing.
        progressBar->SetFillAmount(1);
        break;
    case Error:
    case Cancelled:
        title->SetTag("downloadFailed");
        ShowDescription("downloadError");
        break;
    case NoConnection:
        title->SetTag("downloadFailed");
        ShowDescription("downloadNoConnectionDescription");
        break;
    case WaitingUserInput:
        title->SetTag("downloadRequired");
        // The size fills the placeholder in the translated text, so the player sees how much will
        // be downloaded before agreeing.
        ShowDescription("downloadWarningDescription", {FormatBytes(size)});
        break;
    }
}

void MetaDownloadUIController::ShowProgress(std::int64_t done, std::int64_t total) const {
    progressText->SetText(FormatBytes(done) + "/" + FormatBytes(total));
    // The fill is the share of the total: 30 of 120 bytes give 0.25.
    progressBar->SetFillAmount(InverseLerp(0, static_cast<float>(total), static_cast<float>(done)));
}

void MetaDownloadUIController::ShowDescription(std::string_view tag, std::vector<std::string> values) const {
    progressObject->SetActive(false);
    description->SetTagAndValues(tag, std::move(values));
    description->SetActive(true);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
