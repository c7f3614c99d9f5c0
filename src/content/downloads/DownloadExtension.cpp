#include "content/downloads/DownloadExtension.h"

#include "content/downloads/MetaAssetDownloader.h"
#include "content/downloads/RemoteAssetDownloader.h"
#include "content/downloads/RequiredAssetDownloader.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

void DownloadExtension::Install(Container& container) {
    container.Bind<DownloadExtension>();
    container.Bind<RemoteAssetDownloader>();
    container.Bind<MetaAssetDownloader>();
    container.Bind<RequiredAssetDownloader>();
}

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
