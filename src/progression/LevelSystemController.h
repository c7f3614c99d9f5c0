/*
 * Declares the controller that stands between the callers and the saved progress. It keeps
 * references to the definitions and to the progress records and hands out models by value, so a
 * change made to a model counts only once it is passed back through a call such as SaveMiniGame.
 * Loading is an asynchronous task, and IsReady is an observable to follow instead of assuming that
 * LoadData is done when the call returns. The ProgressCards member refers to AllProgress without
 * copying it, so each check reads the records as they stand at that moment.
 */
#pragma once

#include "progression/ILevelSystemController.h"
#include "progression/ProgressCards.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::LevelSystem {

// A declaration is enough for types used here only by reference. StoriesData, MetaGameData and
// CollectionSystem are declared by ProgressCards.h in the same way.
class AllProgressController;
struct MiniGameData;

/// Joins the definitions and the saved progress into models, applies the rules of play and announces completions.
class LevelSystemController final : public ILevelSystemController, public Owner {
public:
    // The controller owns none of these. They are kept as references, the collection system inside
    // ProgressCards, so all six must outlive the controller. The two sets of definitions are not
    // const because Merge writes into them.
    LevelSystemController(Revizidur::AssetSystem::IAssetLoader& assetLoader,
                          Revizidur::LanguageSystem::ILanguageController& languageController,
                          Economy::CollectionSystem& collectionSystem, StoriesData& stories, MetaGameData& metaGame,
                          AllProgressController& progressFile);

    // This and the accessors below return references to members, not copies, so a reference must
    // not be used after the controller is gone.
    const Observable<bool>& IsReady() const override { return isReady; }
    const Subject<LevelModel>& OnLevelCompleted() const override { return onLevelCompleted; }
    const Subject<EpisodeModel>& OnEpisodeCompleted() const override { return onEpisodeCompleted; }
    const Subject<StoryModel>& OnStoryCompleted() const override { return onStoryCompleted; }
    const Subject<MiniGameModel>& OnMiniGameCompleted() const override { return onMiniGameCompleted; }
    const Subject<EpisodeModel>& OnEpisodeCandy() const override { return onEpisodeCandy; }
    const Subject<MetaGameLevelModel>& OnMetaLevelComplete() const override { return onMetaLevelComplete; }
    const Subject<MetaGameBuildingModel>& OnMetaBuildingComplete() const override { return onMetaBuildingComplete; }
    const Subject<MetaGameObjectModel>& OnMetaLevelFix() const override { return onMetaLevelFix; }

    Task<> LoadData() override;
    void CheckIntegrity(const Migrate& onMigrate) override;
    void SaveAll() override;

    // The result can be empty and has to be tested before use. GetLastEpisode and GetEpisode
    // return a plain model and have no such empty state.
    std::optional<StoryModel> GetLastStory() const override;
    std::optional<StoryModel> GetStory(int storyId) const override;
    int GetNumberOfStories() const override;
    EpisodeModel GetLastEpisode(int storyId) const override;
    EpisodeModel GetEpisode(int storyId, int episodeId) const override;
    void SecretObjectFound(int storyId, int episodeId, std::string_view secretObject) override;
    void AddEpisodeCandy(int storyId, int episodeId, int value) override;
    void AddRewards(int storyId, int episodeId, const std::vector<Economy::RewardItem>& rewards) override;
    std::vector<Economy::CollectableRarity> CheckForCaseCollectable(int storyId, int episodeId, int levelId,
                                                                    LevelType levelType) override;

    LevelModel GetLevel(int storyId, int episodeId) const override;
    LevelModel GetLevel(int storyId, int episodeId, int levelId) const override;
    // Clue levels are counted apart from the case's own levels: the record has clueLastLevel
    // beside lastLevel. The same levelId can therefore mean two different levels, which is why
    // other calls also ask for a LevelType.
    LevelModel GetClueLevel(int storyId, int episodeId, int levelId) const override;
    LevelCompletedResult CompleteLevel(const LevelModel& level) override;
    std::optional<DialogModel> GetLevelDialog(int storyId, int episodeId, int levelId, DialogType dialogType,
                                              LevelType levelType) const override;

    bool IsAllMiniGamesCompleted(int storyId, int episodeId) const override;
    // Not const, unlike GetLevel and GetEpisode, so it cannot be called through a const
    // controller.
    MiniGameModel GetMiniGame(int storyId, int episodeId, int miniGameId) override;
    LevelCompletedResult CompleteMiniGame(const MiniGameModel& miniGame) override;
    // Counterpart of the Analysis functions, which change only the model they are given: after
    // Analysis::SpeedUp or Analysis::Restart the caller still has to save the model.
    void SaveMiniGame(const MiniGameModel& miniGame) override;
    std::optional<DialogModel> GetMiniGameDialog(int storyId, int episodeId, int miniGameId,
                                                 DialogType dialogType) const override;

    void CheckForMansionCollectables() override;
    MetaGameBuildingModel GetLastMetaBuilding() const override;
    MetaGameBuildingModel GetMetaBuilding(int buildingId) const override;
    int GetLastMetaGameLevelId(int buildingId) const override;
    MetaGameLevelModel GetLastMetaLevel(int buildingId) const override;
    MetaGameLevelModel GetMetaLevel(int buildingId, int levelId) const override;
    std::vector<MetaGameLevelModel> GetMetaLevels(int buildingId) const override;
    MetaGameLevelModel FixObject(int buildingId, int levelId, int objectId) override;
    std::optional<DialogModel> GetMetaGameDialog(int buildingId, int levelId, DialogType dialogType,
                                                 int objectId) const override;
    std::optional<DialogModel> GetMetaGameIntro(int buildingId) const override;
    void MetaGameLevelDialogRead(int buildingId, int levelId) override;
    void MetaGameIntroDialogRead(int buildingId) override;

    std::string GetStoryProgressLog() const override;
    std::string GetMetaProgressLog() const override;

private:
    // A template because stories and mansion have different definition types. The additions arrive
    // through a task of their own, so the definitions and the flag behind the two pointers must
    // stay valid until the returned task has finished.
    template <class Definitions>
    Task<> Merge(Task<std::shared_ptr<Definitions>> additions, Definitions* definitions, bool* isMerged);
    void AppendLanguage();
    void CheckMigration(const Migrate& onMigrate);
    // Gives the same result type as CompleteLevel and CompleteMiniGame, so either can pass it on
    // as its own answer.
    LevelCompletedResult CheckEpisodeCompletion(int storyId, int episodeId);
    void SaveEpisode(const EpisodeModel& episode);

    // These throw for what is not defined.
    EpisodeProgress& EpisodeRecord(int storyId, int episodeId) const;
    // Const, yet the record can be changed through the result: constness of the controller does
    // not extend to objects behind its reference members. A const getter that uses it must take
    // care not to write.
    MetaGameBuildingProgress& BuildingRecord(int buildingId) const;
    const MiniGameData& MiniGameDefinition(int storyId, int episodeId, int miniGameId) const;
    LevelModel BuildLevel(int storyId, int episodeId, LevelType levelType, int levelId) const;

    Revizidur::AssetSystem::IAssetLoader& assetLoader;
    Revizidur::LanguageSystem::ILanguageController& languageController;
    StoriesData& stories;
    MetaGameData& metaGame;
    AllProgressController& progressFile;
    AllProgress& progress;
    // Must stay below progress: members are initialised in the order of their declaration, and
    // ProgressCards binds a reference to AllProgress when it is constructed.
    ProgressCards cards;
    // One flag for each set of definitions, as Merge takes the flag together with the definitions
    // it belongs to.
    bool areStoriesMerged = false;
    bool isMetaGameMerged = false;

    Observable<bool> isReady;
    Subject<LevelModel> onLevelCompleted;
    Subject<EpisodeModel> onEpisodeCompleted;
    Subject<StoryModel> onStoryCompleted;
    Subject<MiniGameModel> onMiniGameCompleted;
    Subject<EpisodeModel> onEpisodeCandy;
    Subject<MetaGameLevelModel> onMetaLevelComplete;
    Subject<MetaGameBuildingModel> onMetaBuildingComplete;
    Subject<MetaGameObjectModel> onMetaLevelFix;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
