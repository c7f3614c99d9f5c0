#pragma once

#include "core/util/Prelude.h"

#include <cstdint>

namespace Revizidur::AssetSystem {

/// How far one download has got.
struct DownloadStatus {
    std::int64_t downloadedBytes = 0;
    std::int64_t totalBytes = 0;
};

/// What is still to be fetched of some content.
struct DownloadRequirement {
    bool isRequired = false;
    std::int64_t totalDownloadBytes = 0;
};

} // namespace Revizidur::AssetSystem
