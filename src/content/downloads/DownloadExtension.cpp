/*
 * Registers the content downloaders and this extension with the container, which makes them
 * available to the rest of the game.
 */
#include "content/downloads/DownloadExtension.h"

#include "content/downloads/MetaAssetDownloader.h"
#include "content/downloads/RemoteAssetDownloader.h"
#include "content/downloads/RequiredAssetDownloader.h"
#include "content/downloads/StoryAssetDownloader.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

void DownloadExtension::Install(Container& container) {
    container.Bind<DownloadExtension>();
    container.Bind<RemoteAssetDownloader>();
    // The only lazy binding here, so the story downloader is not made until something needs it.
    container.BindLazy<StoryAssetDownloader>();
    container.Bind<MetaAssetDownloader>();
    container.Bind<RequiredAssetDownloader>();
}

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
