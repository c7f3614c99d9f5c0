#pragma once

#include "content/assets/IAssetDownloader.h"

/// The labels that group the downloadable content.
namespace Com::Pelvanto::Nyra::Util::DownloadHelper::ContentLabels {

using Revizidur::AssetSystem::Labels;

inline constexpr std::string_view Required = "Required";
inline constexpr std::string_view MetaGame = "MetaGame";

/// "Story_2".
std::string Story(int storyId);

// Each selects the content that carries all of its labels.
Labels OfEpisode(int storyId, int episodeId);
Labels OfMetaGame();
Labels RemoteWith(std::string_view label);

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper::ContentLabels
