#pragma once

#include "core/util/Prelude.h"
#include "platform/assets/BundleStore.h"

namespace Platform {
class Container;
}

/// Binds the loading of content. The application's ContentStore must exist when the container is built.
namespace Revizidur::AssetSystem::AssetSystemInstaller {

void Install(Container& container, BundleStore::AddressRewriter rewriter = {});

} // namespace Revizidur::AssetSystem::AssetSystemInstaller
