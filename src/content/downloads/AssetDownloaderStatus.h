#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Enum.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

enum class AssetDownloaderStatus {
    Idle,    ///< Nothing has been asked for yet.
    Started, ///< Finding out what is missing.
    Downloading,
    Completed, ///< Everything asked for is on the device.
    Error,
    NoConnection, ///< There is no network that this download may use.
    Cancelled,
    WaitingUserInput, ///< The player has to accept a download over mobile data.
};
NYRA_ENUM(AssetDownloaderStatus, Idle, Started, Downloading, Completed, Error, NoConnection, Cancelled,
          WaitingUserInput)

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
