#pragma once

#include "economy/currency/RewardItem.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"
#include "progression/models/DialogModel.h"
#include "progression/models/EpisodeModel.h"
#include "progression/models/LevelModel.h"
#include "progression/models/MetaGameModels.h"
#include "progression/models/MiniGameModel.h"
#include "progression/models/StoryModel.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// The player's way through the stories and the mansion. Every query builds a fresh model that the caller owns, and
/// every change is in the progress file before the call returns. An id that is not defined throws, except where the
/// result is optional.
class ILevelSystemController {
public:
    using Migrate = std::function<void(int oldVersion, int currentVersion)>;

    virtual ~ILevelSystemController() = default;

    /// The id of the mini-game at `index` in its episode's list.
    static constexpr int GetMiniGameId(int storyId, int episodeId, int index) {
        return storyId * 100000 + episodeId * 1000 + index;
    }

    /// True after CheckIntegrity.
    virtual const Observable<bool>& IsReady() const = 0;
    virtual const Subject<LevelModel>& OnLevelCompleted() const = 0;
    virtual const Subject<EpisodeModel>& OnEpisodeCompleted() const = 0;
    virtual const Subject<StoryModel>& OnStoryCompleted() const = 0;
    virtual const Subject<MiniGameModel>& OnMiniGameCompleted() const = 0;
    virtual const Subject<EpisodeModel>& OnEpisodeCandy() const = 0;
    virtual const Subject<MetaGameLevelModel>& OnMetaLevelComplete() const = 0;
    /// Nothing completes a building yet.
    virtual const Subject<MetaGameBuildingModel>& OnMetaBuildingComplete() const = 0;
    virtual const Subject<MetaGameObjectModel>& OnMetaLevelFix() const = 0;

    /// Adds the downloaded definitions, once however often it is called. Never fails: the built-in ones remain.
    virtual Task<> LoadData() = 0;
    /// Completes the progress against the definitions, has an older file migrated, and reports ready.
    virtual void CheckIntegrity(const Migrate& onMigrate) = 0;
    virtual void SaveAll() = 0;

    /// The latest main story that is open.
    virtual std::optional<StoryModel> GetLastStory() const = 0;
    virtual std::optional<StoryModel> GetStory(int storyId) const = 0;
    /// Main stories only.
    virtual int GetNumberOfStories() const = 0;
    virtual EpisodeModel GetLastEpisode(int storyId) const = 0;
    virtual EpisodeModel GetEpisode(int storyId, int episodeId) const = 0;

    /// Unlocks the mini-game of that secret object, if there is one.
    virtual void SecretObjectFound(int storyId, int episodeId, std::string_view secretObject) = 0;
    virtual void AddEpisodeCandy(int storyId, int episodeId, int value) = 0;
    /// Records what the episode has handed out. Grants nothing.
    virtual void AddRewards(int storyId, int episodeId, const std::vector<Economy::RewardItem>& rewards) = 0;
    /// Unlocks the cards that the end of this level earns, and gives the rarities of the new ones.
    virtual std::vector<Economy::CollectableRarity> CheckForCaseCollectable(int storyId, int episodeId, int levelId,
                                                                            LevelType levelType) = 0;

    /// What the episode offers now: its next clue level if that is open, else a story level. A replay is drawn by
    /// chance, so two calls may differ.
    virtual LevelModel GetLevel(int storyId, int episodeId) const = 0;
    virtual LevelModel GetLevel(int storyId, int episodeId, int levelId) const = 0;
    virtual LevelModel GetClueLevel(int storyId, int episodeId, int levelId) const = 0;
    virtual LevelCompletedResult CompleteLevel(const LevelModel& level) = 0;
    virtual std::optional<DialogModel> GetLevelDialog(int storyId, int episodeId, int levelId, DialogType dialogType,
                                                      LevelType levelType) const = 0;
    bool HasLevelDialog(int storyId, int episodeId, int levelId, DialogType dialogType, LevelType levelType) const {
        return GetLevelDialog(storyId, episodeId, levelId, dialogType, levelType).has_value();
    }

    virtual bool IsAllMiniGamesCompleted(int storyId, int episodeId) const = 0;
    /// An analysis whose time is up becomes CanCollect by being read.
    virtual MiniGameModel GetMiniGame(int storyId, int episodeId, int miniGameId) = 0;
    /// All the mini-games of an episode, in their order.
    std::vector<MiniGameModel> GetMiniGames(const EpisodeModel& episode) {
        std::vector<MiniGameModel> miniGames;
        for (int index = 0; index < episode.numberOfMiniGames; ++index) {
            const int miniGameId = GetMiniGameId(episode.storyId, episode.episodeId, index);
            miniGames.push_back(GetMiniGame(episode.storyId, episode.episodeId, miniGameId));
        }
        return miniGames;
    }
    virtual LevelCompletedResult CompleteMiniGame(const MiniGameModel& miniGame) = 0;
    virtual void SaveMiniGame(const MiniGameModel& miniGame) = 0;
    virtual std::optional<DialogModel> GetMiniGameDialog(int storyId, int episodeId, int miniGameId,
                                                         DialogType dialogType) const = 0;
    bool HasMiniGameDialog(int storyId, int episodeId, int miniGameId, DialogType dialogType) const {
        return GetMiniGameDialog(storyId, episodeId, miniGameId, dialogType).has_value();
    }

    /// Unlocks the cards that the repairs so far have earned.
    virtual void CheckForMansionCollectables() = 0;
    virtual MetaGameBuildingModel GetLastMetaBuilding() const = 0;
    virtual MetaGameBuildingModel GetMetaBuilding(int buildingId) const = 0;
    /// The first open level that is not completed, or ComingSoonLevelId.
    virtual int GetLastMetaGameLevelId(int buildingId) const = 0;
    virtual MetaGameLevelModel GetLastMetaLevel(int buildingId) const = 0;
    virtual MetaGameLevelModel GetMetaLevel(int buildingId, int levelId) const = 0;
    virtual std::vector<MetaGameLevelModel> GetMetaLevels(int buildingId) const = 0;
    /// Records a repair whose cost the caller has taken, and gives the level as it then stands.
    virtual MetaGameLevelModel FixObject(int buildingId, int levelId, int objectId) = 0;
    /// `objectId` matters only for PostMetaGameObject.
    virtual std::optional<DialogModel> GetMetaGameDialog(int buildingId, int levelId, DialogType dialogType,
                                                         int objectId) const = 0;
    bool HasMetaGameDialog(int buildingId, int levelId, DialogType dialogType, int objectId) const {
        return GetMetaGameDialog(buildingId, levelId, dialogType, objectId).has_value();
    }
    virtual std::optional<DialogModel> GetMetaGameIntro(int buildingId) const = 0;
    virtual void MetaGameLevelDialogRead(int buildingId, int levelId) = 0;
    virtual void MetaGameIntroDialogRead(int buildingId) = 0;

    /// For analytics: "story_episode_levels_clueLevels_completed".
    virtual std::string GetStoryProgressLog() const = 0;
    /// For analytics: "level__object.object__completed".
    virtual std::string GetMetaProgressLog() const = 0;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
