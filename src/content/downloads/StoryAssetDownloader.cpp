/*
 * Takes one request at a time through a check, an optional wait for the background download, and
 * then a fetch, a question or a warning, depending on the network. The lifetime `current` owns the
 * request's tasks and guards its confirm action, and each new Download resets it, which is how an
 * older request loses its right to call onSuccess. The progress popup observes this downloader, so
 * a followed background run is shown through it as well.
 */
#include "content/downloads/StoryAssetDownloader.h"

#include "content/downloads/ContentLabels.h"
#include "content/downloads/RemoteAssetDownloader.h"
#include "platform/assets/Network.h"
#include "platform/async/Wait.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

using Revizidur::PopupSystem::IPopupController;
using namespace Nyra::PopupSystem;

namespace {

constexpr int BuiltInStory = 0;

} // namespace

StoryAssetDownloader::StoryAssetDownloader(IPopupController& popupController, IAssetDownloader& assetDownloader,
                                           const RemoteAssetDownloader& background)
    : BaseAssetDownloader(assetDownloader), popupController(popupController), background(background) {}

void StoryAssetDownloader::Download(int storyId, int episodeId, std::function<void()> onSuccess) {
    current.Reset();
    // This story needs no download, so onSuccess runs before Download returns.
    if (storyId == BuiltInStory) {
        Succeed(onSuccess);
    } else {
        Prepare({storyId, ContentLabels::OfEpisode(storyId, episodeId), std::move(onSuccess)}, current).Forget();
    }
}

Task<> StoryAssetDownloader::Prepare(Request request, Lifetime& lifetime) {
    status.Set(AssetDownloaderStatus::Started);
    DownloadRequirement requirement = co_await assetDownloader.IsDownloadRequired(request.labels);
    if (background.IsDownloading(ContentLabels::Story(request.storyId))) {
        // On failure the status already holds the background's outcome, and the request ends here
        // without onSuccess.
        if (!co_await FollowBackground(requirement.totalDownloadBytes, lifetime)) {
            co_return;
        }
        // That run may have begun before this story was added to its list.
        requirement = co_await assetDownloader.IsDownloadRequired(request.labels);
    }
    if (requirement.isRequired) {
        DownloadOrAsk(std::move(request), requirement.totalDownloadBytes);
    } else {
        Succeed(request.onSuccess);
    }
}

Task<bool> StoryAssetDownloader::FollowBackground(std::int64_t size, Lifetime& lifetime) {
    // Following begins before the popup opens, so an outcome that arrives during the opening is
    // still picked up below.
    const Task<AssetDownloaderStatus> following = Follow(background, lifetime);
    co_await ShowProgress(size);
    const AssetDownloaderStatus outcome = co_await following;
    status.Set(outcome);
    co_return outcome == AssetDownloaderStatus::Completed;
}

// The body doesn't use the lifetime; the parameter is there to make it the owner of this task.
Task<> StoryAssetDownloader::StartAndShowProgress(Request request, std::int64_t size, Lifetime& /*lifetime*/) {
    const Task<bool> download = Conclude(Fetch(request.labels));
    // A short download can be over before its popup has opened, which must not then appear over the level.
    co_await ShowProgress(size);
    // False means that the fetch didn't complete, and onSuccess is then not called.
    if (co_await download) {
        // Leaves the step in which the download ended and runs onSuccess late in the frame, when
        // the popup has already been told of the completion.
        co_await Yield(Phase::LastPostLateUpdate);
        Succeed(request.onSuccess);
    }
}

void StoryAssetDownloader::DownloadOrAsk(Request request, std::int64_t size) {
    // The warning popup may hold this action for a long time. The guard ties it to `current`, so a
    // confirmation that comes after a newer request doesn't start the old episode.
    const auto start = current.Guard(
        [this, request = std::move(request), size] { StartAndShowProgress(request, size, current).Forget(); });
    switch (Network::Get().GetReachability()) {
    case Reachability::LocalArea:
        start();
        break;
    case Reachability::CarrierData:
        // If the player declines, nothing here runs, and the status stays WaitingUserInput until
        // the next request.
        status.Set(AssetDownloaderStatus::WaitingUserInput);
        popupController.OpenTop(PopupConstants::DownloadWarningPopup, {{"size", size}, {"onConfirm", start}});
        break;
    case Reachability::NotReachable:
        WarnOfNoConnection();
        status.Set(AssetDownloaderStatus::NoConnection);
        break;
    }
}

Task<> StoryAssetDownloader::ShowProgress(std::int64_t size) {
    // A progress popup that is already active is kept, so that no second one is stacked on it.
    if (!popupController.IsPopupActive(PopupConstants::DownloadPopup)) {
        // The popup reads this argument as a const BaseAssetDownloader*, so it is passed as that
        // type and not as a pointer to the derived class.
        const BaseAssetDownloader* downloader = this;
        co_await popupController.OpenTopAsync(PopupConstants::DownloadPopup,
                                              {{"size", size}, {"downloader", downloader}}, true);
    }
}

void StoryAssetDownloader::WarnOfNoConnection() {
    OpenWarning(popupController, WarningProperties::Information("noConnectionTitle", "noConnectionDescription"))
        .Forget();
}

void StoryAssetDownloader::Succeed(const std::function<void()>& onSuccess) {
    // Set first, so that onSuccess already finds the status Completed; Download's default leaves
    // the callback empty, hence the check.
    status.Set(AssetDownloaderStatus::Completed);
    if (onSuccess) {
        onSuccess();
    }
}

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
