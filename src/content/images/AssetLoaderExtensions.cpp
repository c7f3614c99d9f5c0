/*
 * Chooses between a picture from downloadable content and a built-in default. The real one is used
 * only when two checks agree: the asset downloader reports nothing missing for the content, and
 * the downloader in charge of it has the status Completed. The second is found through
 * DownloadExtension, since these free functions have no container.
 */
#include "content/images/AssetLoaderExtensions.h"

#include "content/assets/IAssetLoader.h"
#include "content/downloads/ContentLabels.h"
#include "content/downloads/DownloadExtension.h"
#include "content/downloads/MetaAssetDownloader.h"
#include "content/downloads/RemoteAssetDownloader.h"
#include "core/util/AtlasConstants.h"
#include "core/util/ProjectConstants.h"
#include "platform/render/Sprite.h"

namespace Com::Pelvanto::Nyra::Util::Extensions::AssetLoaderExtensions {

using namespace Constants;
using namespace DownloadHelper;

namespace {

constexpr std::string_view DefaultsAtlas = "Episode";
constexpr std::string_view DefaultThumbnail = "DefaultThumbnail";
constexpr std::string_view DefaultClueImage = "DefaultClueImage";
// The sprite has the same name in each of these atlases, so building and level only choose the
// atlas.
constexpr std::string_view MetaThumbnail = "Thumbnail";

// False when there is no registry or no such downloader. Only the present status counts, so a
// downloader that has started another pass is no longer complete.
template <class Downloader>
bool HasCompleted() {
    const Downloader* downloader = DownloadExtension::GetDownloader<Downloader>();
    return downloader != nullptr && downloader->Status().Value() == AssetDownloaderStatus::Completed;
}

/// A story's small pictures come with its first episode.
Task<bool> HasStoryImages(IAssetDownloader& downloader, int storyId) {
    if (storyId == 0) {
        co_return true;
    }
    const DownloadRequirement requirement =
        co_await downloader.IsDownloadRequired(ContentLabels::OfEpisode(storyId, 0));
    // Both must hold: even a story with nothing missing gets the defaults while the background
    // download is still running. For episode 7 of story 3 the query above asks about episode 0 of
    // story 3.
    co_return !requirement.isRequired && HasCompleted<RemoteAssetDownloader>();
}

} // namespace

Task<SpritePtr> GetThumbnail(IAssetLoader& loader, IAssetDownloader& downloader, int storyId, int episodeId,
                             bool getDefault) {
    if (co_await HasStoryImages(downloader, storyId)) {
        co_return co_await GetThumbnailForce(loader, storyId, episodeId);
    }
    if (!getDefault) {
        co_return nullptr;
    }
    co_return co_await loader.LoadSprite(DefaultsAtlas, DefaultThumbnail);
}

// Does no check of its own and hands back the loader's task; GetThumbnail calls it only once
// HasStoryImages has agreed.
Task<SpritePtr> GetThumbnailForce(IAssetLoader& loader, int storyId, int episodeId) {
    return loader.LoadSprite(AtlasConstants::GetThumbnailsAtlas(storyId),
                             ProjectConstants::StoryEpisodePrefixCapital(storyId, episodeId));
}

// The name is taken by value because it is used only after a co_await, when a caller's string
// might be gone.
Task<SpritePtr> GetClue(IAssetLoader& loader, IAssetDownloader& downloader, int storyId, int episodeId,
                        std::string secretObject) {
    if (!co_await HasStoryImages(downloader, storyId)) {
        co_return co_await loader.LoadSprite(DefaultsAtlas, DefaultClueImage);
    }
    co_return co_await loader.LoadSprite(AtlasConstants::GetSecretObjectAtlas(storyId),
                                         ProjectConstants::SecretObjectName(storyId, episodeId, secretObject));
}

Task<SpritePtr> GetMetaThumbnail(IAssetLoader& loader, IAssetDownloader& downloader, int buildingId, int levelId) {
    // The very first level skips the checks, since the fallback at the end loads that same
    // picture.
    const bool isFirst = buildingId == 0 && levelId == 0;
    // The status is tested first, so the asynchronous query is made only when its answer can
    // matter.
    if (!isFirst && HasCompleted<MetaAssetDownloader>() &&
        !(co_await downloader.IsDownloadRequired(ContentLabels::OfMetaGame())).isRequired) {
        co_return co_await loader.LoadSprite(AtlasConstants::GetMetaGameAtlas(buildingId, levelId), MetaThumbnail);
    }
    co_return co_await loader.LoadSprite(AtlasConstants::GetMetaGameAtlas(0, 0), MetaThumbnail);
}

} // namespace Com::Pelvanto::Nyra::Util::Extensions::AssetLoaderExtensions
