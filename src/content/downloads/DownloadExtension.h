#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Ambient.h"
#include "platform/inject/Container.h"

namespace Com::Pelvanto::Nyra::Util::DownloadHelper {

/// Finds the downloaders for code that has no container at hand. Everything else has them injected.
class DownloadExtension final : public Ambient<DownloadExtension> {
public:
    explicit DownloadExtension(Container& container) : container(container) {}

    /// Binds the downloaders, and this registry of them.
    static void Install(Container& container);

    /// Null when there is no such downloader.
    template <class T>
    static T* GetDownloader() {
        const DownloadExtension* registry = Find();
        return registry != nullptr ? registry->container.Find<T>() : nullptr;
    }

private:
    Container& container;
};

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper
