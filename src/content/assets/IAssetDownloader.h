#pragma once

#include "content/assets/DownloadStatus.h"
#include "platform/assets/Catalogue.h"
#include "platform/async/Task.h"

namespace Revizidur::AssetSystem {

using Labels = std::vector<std::string>;
using ResourceLocations = std::vector<CatalogueEntry>;

/// Sizes and fetches downloadable content. A list of labels stands for the content that carries every one of them.
class IAssetDownloader {
public:
    /// Called in every frame of a download. May be empty.
    using Process = std::function<void(DownloadStatus)>;

    virtual ~IAssetDownloader() = default;

    virtual Task<ResourceLocations> GetResourceLocations(Labels labels, MergeMode mergeMode) = 0;
    virtual Task<DownloadRequirement> IsDownloadRequired(Labels labels) = 0;
    virtual Task<DownloadRequirement> IsDownloadRequired(ResourceLocations locations) = 0;

    /// Ends once nothing is left to fetch. A download that fails fails the task.
    virtual Task<> Download(Process process, Labels labels) = 0;
    virtual Task<> Download(Process process, ResourceLocations locations) = 0;
};

} // namespace Revizidur::AssetSystem
