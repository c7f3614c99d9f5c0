/*
 * Turns the player's progress into labels for the background downloader. Start builds the first
 * list from the stored progress; afterwards the handlers subscribed in the constructor add a label
 * when a finished episode or a repair brings new content within reach. LeadsToNextStory serves
 * both paths, so they agree on when the next story is due.
 */
#include "core/boot/BackgroundContent.h"

#include "content/downloads/ContentLabels.h"

namespace Com::Pelvanto::Nyra::Manager {

using namespace LevelSystem;
using namespace Util::DownloadHelper;

namespace {

constexpr int RepairsBeforeMansionDownload = 3;

} // namespace

BackgroundContent::BackgroundContent(ILevelSystemController& levelSystemController, RemoteAssetDownloader& downloader)
    : levelSystemController(levelSystemController), downloader(downloader) {
    levelSystemController.OnEpisodeCompleted().Subscribe(*this,
                                                         [this](const auto& episode) { OnEpisodeCompleted(episode); });
    levelSystemController.OnMetaLevelFix().Subscribe(*this, [this](const auto& object) { OnMetaLevelFix(object); });
}

void BackgroundContent::Start(CancellationToken token) {
    const int buildingId = levelSystemController.GetLastMetaBuilding().buildingId;
    const MetaGameLevelModel metaLevel = levelSystemController.GetLastMetaLevel(buildingId);
    const int storyId = levelSystemController.GetLastStory().value().storyId;

    Labels labels;
    // Being past building 0 or level 0 is enough by itself. The repair count decides only at the
    // very beginning, where 2 finished objects add nothing and 3 add the label.
    if (buildingId > 0 || metaLevel.levelId > 0 ||
        std::ssize(metaLevel.completedObjects) >= RepairsBeforeMansionDownload) {
        labels.emplace_back(ContentLabels::MetaGame);
    }
    if (storyId > 0) {
        labels.push_back(ContentLabels::Story(storyId));
    }
    if (LeadsToNextStory(levelSystemController.GetLastEpisode(storyId))) {
        labels.push_back(ContentLabels::Story(storyId + 1));
    }
    downloader.Download(std::move(token), std::move(labels));
}

bool BackgroundContent::LeadsToNextStory(const EpisodeModel& episode) const {
    // Ids count from zero: with 10 episodes, id 9 passes as 9 >= 9; with 5 stories, story 4 has no
    // successor, as 5 < 5 is false.
    return episode.episodeId >= levelSystemController.GetStory(episode.storyId).value().numberOfEpisodes - 1 &&
           episode.storyId + 1 < levelSystemController.GetNumberOfStories();
}

void BackgroundContent::OnEpisodeCompleted(const EpisodeModel& episode) {
    if (LeadsToNextStory(episode)) {
        downloader.AddLabel(ContentLabels::Story(episode.storyId + 1));
    }
}

void BackgroundContent::OnMetaLevelFix(const MetaGameObjectModel& object) {
    // From the third repair on, each further one here adds the same label again.
    if (object.buildingId == 0 && object.levelId <= 0 &&
        std::ssize(levelSystemController.GetMetaLevel(0, object.levelId).completedObjects) >=
            RepairsBeforeMansionDownload) {
        downloader.AddLabel(ContentLabels::MetaGame);
    }
}

} // namespace Com::Pelvanto::Nyra::Manager
