#pragma once

#include "core/util/Prelude.h"
#include "platform/assets/ContentStore.h"
#include "platform/inject/Container.h"

namespace Com::Pelvanto::Nyra::Util::Singleton {

/// Makes the built-in data asset `T::ResourceName` a service. It is read on first use, and the container has a copy
/// of its own, so changes at run time never touch the asset.
template <class T>
void BindConfiguration(Container& container) {
    container.BindLazyFactory<T>(
        [](Container&) { return std::make_unique<T>(*ContentStore::Get().LoadNow<T>(std::string(T::ResourceName))); });
}

/// Has the assets of the configurations `T...` read on the workers, for their binding to find them read.
template <class... T>
void ReadConfigurationsAhead(ContentStore& content) {
    (content.ReadAhead<T>(std::string(T::ResourceName)), ...);
}

} // namespace Com::Pelvanto::Nyra::Util::Singleton
