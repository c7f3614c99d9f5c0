#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"

#include <string>

namespace Platform {
class Sprite;
}

namespace Revizidur::AssetSystem {
class IAssetDownloader;
class IAssetLoader;
} // namespace Revizidur::AssetSystem

/// The small pictures of downloadable content, with a built-in stand-by for as long as that content may be incomplete.
namespace Com::Pelvanto::Nyra::Util::Extensions::AssetLoaderExtensions {

using Revizidur::AssetSystem::IAssetDownloader;
using Revizidur::AssetSystem::IAssetLoader;

/// An episode's thumbnail. Until the background download is complete, later stories give the default one, or null
/// without `getDefault`.
Task<std::shared_ptr<Sprite>> GetThumbnail(IAssetLoader& loader, IAssetDownloader& downloader, int storyId,
                                           int episodeId, bool getDefault = false);

/// An episode's own thumbnail, downloaded if need be.
Task<std::shared_ptr<Sprite>> GetThumbnailForce(IAssetLoader& loader, int storyId, int episodeId);

/// The picture of a secret object, or the default one.
Task<std::shared_ptr<Sprite>> GetClue(IAssetLoader& loader, IAssetDownloader& downloader, int storyId, int episodeId,
                                      std::string secretObject);

/// The thumbnail of a building's level, or that of the very first level.
Task<std::shared_ptr<Sprite>> GetMetaThumbnail(IAssetLoader& loader, IAssetDownloader& downloader, int buildingId,
                                               int levelId);

} // namespace Com::Pelvanto::Nyra::Util::Extensions::AssetLoaderExtensions
