#pragma once

#include "platform/assets/CatalogueEntry.h"

namespace Bake {

/// An asset whose bundle is in the cache.
struct StoredAsset : Platform::CatalogueEntry {
    /// "file" or "file:line" that it came from.
    std::string source;
};

} // namespace Bake
