#pragma once

#include "content/downloads/RemoteAssetDownloader.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Manager {

/// Keeps the background download a step ahead of the player.
class BackgroundContent final : public Owner {
public:
    BackgroundContent(LevelSystem::ILevelSystemController& levelSystemController,
                      Util::DownloadHelper::RemoteAssetDownloader& downloader);

    /// Fetches what the player has reached, and the next story from the last episode of this one.
    void Start(CancellationToken token);

private:
    bool LeadsToNextStory(const LevelSystem::EpisodeModel& episode) const;
    void OnEpisodeCompleted(const LevelSystem::EpisodeModel& episode);
    void OnMetaLevelFix(const LevelSystem::MetaGameObjectModel& object);

    LevelSystem::ILevelSystemController& levelSystemController;
    Util::DownloadHelper::RemoteAssetDownloader& downloader;
};

} // namespace Com::Pelvanto::Nyra::Manager
