#pragma once

#include "content/downloads/BaseAssetDownloader.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

class RemoteAssetDownloader;

/// Fetches an episode before it is played, in front of the player: with a progress popup, after asking on mobile data,
/// or not at all, with a warning, when there is no network.
class StoryAssetDownloader final : public BaseAssetDownloader {
public:
    StoryAssetDownloader(Revizidur::PopupSystem::IPopupController& popupController, IAssetDownloader& assetDownloader,
                         const RemoteAssetDownloader& background);

    /// Calls `onSuccess` once the episode is on the device; never when the player declines, the download fails or a
    /// later call comes first. It may be called much later, so guard it.
    void Download(int storyId, int episodeId, std::function<void()> onSuccess = {});

private:
    struct Request {
        int storyId;
        Labels labels;
        std::function<void()> onSuccess;
    };

    // These take `current` as their owner.
    Task<> Prepare(Request request, Lifetime& lifetime);
    Task<bool> FollowBackground(std::int64_t size, Lifetime& lifetime);
    Task<> StartAndShowProgress(Request request, std::int64_t size, Lifetime& lifetime);

    void DownloadOrAsk(Request request, std::int64_t size);
    Task<> ShowProgress(std::int64_t size);
    void WarnOfNoConnection();
    void Succeed(const std::function<void()>& onSuccess);

    Revizidur::PopupSystem::IPopupController& popupController;
    const RemoteAssetDownloader& background;
    /// Lasts until the next request.
    Lifetime current;
};

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
