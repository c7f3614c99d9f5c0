/*
 * Joins the definitions of stories and buildings with the player's progress: queries hand out
 * models made by Mapper, and changes go into the progress records and are saved. At start-up,
 * LoadData adds downloaded definitions and CheckIntegrity brings the progress in line with what is
 * defined before it reports ready. The rules for advancing and completing lie in the progress
 * controllers; the methods here call them, save, and then publish what happened. Models are
 * copies, so a change to one counts only once it is written back, as SaveEpisode and SaveMiniGame
 * do.
 */
#include "progression/LevelSystemController.h"

#include "content/assets/IAssetLoader.h"
#include "content/language/ILanguageController.h"
#include "core/config/ConfigManager.h"
#include "core/util/FindBy.h"
#include "core/util/NumberUtility.h"
#include "core/util/PelvantoLogger.h"
#include "gameplay/scoring/CandyStarUtility.h"
#include "progression/models/Mapper.h"
#include "progression/progress/AllProgressController.h"
#include "progression/progress/Conditions.h"
#include "progression/progress/LevelProgressController.h"
#include "progression/progress/MetaGameProgressController.h"
#include "progression/progress/MiniGameProgressController.h"
#include "progression/progress/StoryProgressController.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using LanguageSystem::AdditionalLanguage;
using Util::Config::ConfigManager;

LevelSystemController::LevelSystemController(Revizidur::AssetSystem::IAssetLoader& assetLoader,
                                             Revizidur::LanguageSystem::ILanguageController& languageController,
                                             Economy::CollectionSystem& collectionSystem, StoriesData& stories,
                                             MetaGameData& metaGame, AllProgressController& progressFile)
    : assetLoader(assetLoader), languageController(languageController), stories(stories), metaGame(metaGame),
      progressFile(progressFile), progress(progressFile.Progress()), cards(collectionSystem, progress) {
    // Either signal can bring new text into use: the language becoming ready, or a switch to
    // another one. Both therefore append the tables again.
    languageController.IsLanguageReady().Subscribe(*this, [this] { AppendLanguage(); });
    languageController.Language().Changed().Subscribe(*this, [this] { AppendLanguage(); });
}

// Start-up

template <class Definitions>
Task<> LevelSystemController::Merge(Task<std::shared_ptr<Definitions>> additions, Definitions* definitions,
                                    bool* isMerged) {
    // A failure ends here as a warning, so that LoadData goes on to the other definitions.
    try {
        const auto loaded = co_await additions;
        // The flag is tested after the wait, so of two overlapping calls only the first to resume
        // appends. A null result leaves the flag unset, and a later LoadData can still merge.
        if (loaded && !std::exchange(*isMerged, true)) {
            definitions->Append(*loaded);
            progressFile.Check();
        }
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
    }
}

Task<> LevelSystemController::LoadData() {
    // Both are read at once, and merged in this order.
    auto storyAdditions = assetLoader.LoadAsset<StoriesData>(StoriesData::AdditionsKey);
    auto metaGameAdditions = assetLoader.LoadAsset<MetaGameData>(MetaGameData::AdditionsKey);
    co_await Merge(std::move(storyAdditions), &stories, &areStoriesMerged);
    co_await Merge(std::move(metaGameAdditions), &metaGame, &isMetaGameMerged);
    // Runs after both merges, because added stories and buildings bring language tables of their
    // own.
    Log::Guarded([this] { AppendLanguage(); });
}

void LevelSystemController::AppendLanguage() {
    // Nothing is lost by returning, since the ready signal calls this again.
    if (!languageController.IsLanguageReady().Value()) {
        return;
    }
    const auto append = [this](const std::vector<AdditionalLanguage>& tables) {
        for (const AdditionalLanguage& table : tables) {
            if (table.language == languageController.Language().Value()) {
                languageController.AppendLanguage(*table.textAsset);
            }
        }
    };
    append(stories.characters);
    for (const StoryData& story : stories.stories) {
        append(story.storyLanguages);
    }
    for (const MetaGameBuildingData& building : metaGame.buildings) {
        append(building.metaLanguages);
    }
}

// The order matters: the progress is completed first, because the card checks and the migration
// work on it, and readiness is reported last, so whoever waits for it finds checked and migrated
// progress.
void LevelSystemController::CheckIntegrity(const Migrate& onMigrate) {
    progressFile.Check();
    cards.CheckCases(stories);
    cards.CheckMansion(metaGame);
    cards.CheckCharacters();
    CheckMigration(onMigrate);
    isReady.SetAndNotify(true);
}

void LevelSystemController::CheckMigration(const Migrate& onMigrate) {
    using LevelSystemConstants::PrefVersion;
    using Util::Constants::PreferencesConstants::ProgressVersionPrefs;
    // Stands for a store without a version, as on a first start. Such a store is given the current
    // version without a migration.
    constexpr int NoVersion = -1;

    ConfigManager& config = ConfigManager::Get();
    const int stored = config.GetInt(ProgressVersionPrefs, NoVersion);
    // If PrefVersion were 5, a stored 3 would call onMigrate(3, 5), a stored 5 nothing.
    if (stored < PrefVersion) {
        config.SetInt(ProgressVersionPrefs, PrefVersion);
        if (stored != NoVersion && onMigrate) {
            onMigrate(stored, PrefVersion);
        }
    }
    // Two files cannot be written in one step, so the progress says that it is migrated until the version does.
    if (progress.migrationStars && progressFile.Save() && config.Save()) {
        // Reached only when both files were written, the progress first. If either save fails, the
        // mark stays in the progress and the next check tries again.
        progress.migrationStars.reset();
        SaveAll();
    }
}

void LevelSystemController::SaveAll() {
    progressFile.Save();
}

// Stories and episodes

std::optional<StoryModel> LevelSystemController::GetLastStory() const {
    return GetStory(StoryProgressController::GetLastStoryId(progress));
}

std::optional<StoryModel> LevelSystemController::GetStory(int storyId) const {
    // An undefined story gives an empty result, whereas GetEpisode throws for an undefined
    // episode.
    const StoryData* data = stories.FindStory(storyId);
    return data ? std::optional(Mapper::MapStory(*data, progress.stories.At(storyId))) : std::nullopt;
}

// Counted from the progress records, not from the definitions.
int LevelSystemController::GetNumberOfStories() const {
    return StoryProgressController::GetNumberOfStories(progress);
}

EpisodeModel LevelSystemController::GetLastEpisode(int storyId) const {
    // With records up to episode 7 but definitions up to 5, this steps down to 5. It stops at 0 at
    // the latest, where GetEpisode throws if that is not defined either.
    int episodeId = StoryProgressController::GetLastEpisodeId(progress.stories.At(storyId));
    // The file keeps the records of episodes that the definitions have lost.
    while (episodeId > 0 && !stories.FindEpisode(storyId, episodeId)) {
        --episodeId;
    }
    return GetEpisode(storyId, episodeId);
}

EpisodeModel LevelSystemController::GetEpisode(int storyId, int episodeId) const {
    const EpisodeData& data = stories.Episode(storyId, episodeId);
    return Mapper::MapEpisode(storyId, data, EpisodeRecord(storyId, episodeId));
}

void LevelSystemController::SecretObjectFound(int storyId, int episodeId, std::string_view secretObject) {
    MiniGameProgressController::SecretObjectFound(EpisodeRecord(storyId, episodeId),
                                                  stories.Episode(storyId, episodeId), secretObject);
    SaveAll();
}

// A negative value is ignored, and a sum too large for the type stops at its limit. Zero is still
// saved and published. Subscribers are told after the save, with the new total in the model.
void LevelSystemController::AddEpisodeCandy(int storyId, int episodeId, int value) {
    if (value < 0) {
        return;
    }
    EpisodeModel episode = GetEpisode(storyId, episodeId);
    episode.candy = Util::NumberUtility::AddSaturated(episode.candy, value);
    SaveEpisode(episode);
    onEpisodeCandy.Publish(episode);
}

void LevelSystemController::AddRewards(int storyId, int episodeId, const std::vector<Economy::RewardItem>& rewards) {
    EpisodeModel episode = GetEpisode(storyId, episodeId);
    // The record of what was given is created on the first call and then added to by currency: 50
    // noted earlier and rewards of 30 and 20 in the same currency make 100.
    auto& given = episode.givenRewards ? *episode.givenRewards : episode.givenRewards.emplace();
    for (const Economy::RewardItem& reward : rewards) {
        given[reward.currency] += reward.amount;
    }
    SaveEpisode(episode);
}

std::vector<Economy::CollectableRarity>
LevelSystemController::CheckForCaseCollectable(int storyId, int episodeId, int levelId, LevelType /*levelType*/) {
    return cards.CheckLevelEnd(GetEpisode(storyId, episodeId), levelId);
}

// Overwrites the record with the progress held in the model. Whatever changed in the record after
// the model was read is lost, so callers read, change and save in one go.
void LevelSystemController::SaveEpisode(const EpisodeModel& episode) {
    EpisodeProgress& record = EpisodeRecord(episode.storyId, episode.episodeId);
    record = episode;
    // The record keeps no star count; GetLevel works the stars out from the candy.
    record.stars = 0;
    SaveAll();
}

// Saves before it publishes, so a subscriber that reads the progress or makes further changes
// starts from a stored state. One call can finish both the episode and its story, and the episode
// is then announced first.
LevelCompletedResult LevelSystemController::CheckEpisodeCompletion(int storyId, int episodeId) {
    const LevelCompletedResult result = StoryProgressController::CompleteEpisode(progress, stories, storyId, episodeId);
    SaveAll();
    if (HasFlag(result, LevelCompletedResult::Episode)) {
        onEpisodeCompleted.Publish(GetEpisode(storyId, episodeId));
    }
    if (HasFlag(result, LevelCompletedResult::Story)) {
        onStoryCompleted.Publish(GetStory(storyId).value());
    }
    return result;
}

// Levels

LevelModel LevelSystemController::GetLevel(int storyId, int episodeId) const {
    // The next clue level is offered when it exists, the candy has earned its number of stars and
    // its conditions are met. If it asks for 2 stars and the candy gives 1, a story level is
    // offered instead, as it is once no clue level is left.
    const EpisodeData& data = stories.Episode(storyId, episodeId);
    const EpisodeProgress& record = EpisodeRecord(storyId, episodeId);
    const ClueLevelPair* clue = data.FindClueLevel(record.clueLastLevel);
    if (clue && CandyStarUtility::CandyToStar(record.candy, data.targetCandy) >= clue->starNumber &&
        Conditions::AreMet(progress, clue->levelData.conditionData)) {
        return GetClueLevel(storyId, episodeId, record.clueLastLevel);
    }
    return GetLevel(storyId, episodeId, LevelProgressController::GetLastLevelId(record, data));
}

LevelModel LevelSystemController::GetLevel(int storyId, int episodeId, int levelId) const {
    // Story and clue levels are looked up by type as well as id, so the same number can name one
    // of each.
    return BuildLevel(storyId, episodeId, LevelType::Story, levelId);
}

LevelModel LevelSystemController::GetClueLevel(int storyId, int episodeId, int levelId) const {
    return BuildLevel(storyId, episodeId, LevelType::ClueLevel, levelId);
}

// The counter for the level's type moves first, so that the completion check sees it; that check
// also saves. A clue level advances the record by one step without regard to its id, so clue
// levels have to be completed in order. Other types move neither counter but are still announced.
LevelCompletedResult LevelSystemController::CompleteLevel(const LevelModel& level) {
    const EpisodeData& data = stories.Episode(level.storyId, level.episodeId);
    EpisodeProgress& record = EpisodeRecord(level.storyId, level.episodeId);
    if (level.levelType == LevelType::ClueLevel) {
        LevelProgressController::ClueIncrementLevel(record, data);
    } else if (level.levelType == LevelType::Story) {
        LevelProgressController::IncrementLevel(record, data, level.levelId);
    }
    const LevelCompletedResult result = CheckEpisodeCompletion(level.storyId, level.episodeId);
    // Comes after the episode and story events that this level may have set off.
    onLevelCompleted.Publish(level);
    return result | LevelCompletedResult::Level;
}

std::optional<DialogModel> LevelSystemController::GetLevelDialog(int storyId, int episodeId, int levelId,
                                                                 DialogType dialogType, LevelType levelType) const {
    // An episode or level that is not defined simply has no dialog, unlike in BuildLevel, which
    // throws.
    const EpisodeData* episode = stories.FindEpisode(storyId, episodeId);
    const LevelData* level = episode ? episode->FindLevel(levelType, levelId) : nullptr;
    return level ? Mapper::MapDialog(level->dialogs, dialogType) : std::nullopt;
}

// Mini-games

bool LevelSystemController::IsAllMiniGamesCompleted(int storyId, int episodeId) const {
    return MiniGameProgressController::IsAllCompleted(stories.Episode(storyId, episodeId),
                                                      EpisodeRecord(storyId, episodeId));
}

MiniGameModel LevelSystemController::GetMiniGame(int storyId, int episodeId, int miniGameId) {
    const MiniGameData& data = MiniGameDefinition(storyId, episodeId, miniGameId);
    MiniGameProgress& record = EpisodeRecord(storyId, episodeId).miniGames.At(miniGameId);
    // Reading can change the record, when an analysis has run its time, and it is then saved at
    // once.
    if (MiniGameProgressController::CheckSendAnalysis(record, data)) {
        SaveAll();
    }
    MiniGameModel model = Mapper::MapMiniGame(storyId, episodeId, data, record);
    // The status after conditions goes into the model alone; the record keeps its stored status
    // until the model is passed to SaveMiniGame.
    model.miniGameStatus = MiniGameProgressController::ApplyConditions(record.miniGameStatus, progress, data);
    return model;
}

LevelCompletedResult LevelSystemController::CompleteMiniGame(const MiniGameModel& miniGame) {
    // Set before the completion check, which may count this mini-game and which saves the record.
    EpisodeRecord(miniGame.storyId, miniGame.episodeId).miniGames.At(miniGame.miniGameId).miniGameStatus =
        MiniGameStatus::Completed;
    const LevelCompletedResult result = CheckEpisodeCompletion(miniGame.storyId, miniGame.episodeId);
    // Subscribers get the caller's model as it was passed in, so its status may still be the one
    // from before completion.
    onMiniGameCompleted.Publish(miniGame);
    return result | LevelCompletedResult::MiniGame;
}

void LevelSystemController::SaveMiniGame(const MiniGameModel& miniGame) {
    // Replaces the whole record, status included, so a model read before CompleteMiniGame must not
    // be saved after it.
    EpisodeRecord(miniGame.storyId, miniGame.episodeId).miniGames.At(miniGame.miniGameId) = miniGame;
    SaveAll();
}

std::optional<DialogModel> LevelSystemController::GetMiniGameDialog(int storyId, int episodeId, int miniGameId,
                                                                    DialogType dialogType) const {
    return Mapper::MapDialog(MiniGameDefinition(storyId, episodeId, miniGameId).dialogs, dialogType);
}

// The mansion

void LevelSystemController::CheckForMansionCollectables() {
    cards.CheckMansion(metaGame);
}

MetaGameBuildingModel LevelSystemController::GetLastMetaBuilding() const {
    // With no building unlocked, the answer is building 0. Taking the maximum makes the order of
    // the definitions irrelevant: unlocked 2, 0 and 1 give 2.
    int last = 0;
    // Going by the definitions passes over the record of a building that was not downloaded.
    for (const MetaGameBuildingData& building : metaGame.buildings) {
        if (!BuildingRecord(building.buildingId).isLocked) {
            last = std::max(last, building.buildingId);
        }
    }
    return GetMetaBuilding(last);
}

MetaGameBuildingModel LevelSystemController::GetMetaBuilding(int buildingId) const {
    const MetaGameBuildingData& data = metaGame.Building(buildingId);
    return Mapper::MapBuilding(data, BuildingRecord(buildingId));
}

int LevelSystemController::GetLastMetaGameLevelId(int buildingId) const {
    const MetaGameBuildingData* data = metaGame.FindBuilding(buildingId);
    // An undefined building gives the coming-soon id, which GetMetaLevel turns into a placeholder,
    // so GetLastMetaLevel does not throw for it.
    return data ? MetaGameProgressController::GetLastMetaGameLevelId(BuildingRecord(buildingId), *data)
                : LevelSystemConstants::ComingSoonLevelId;
}

MetaGameLevelModel LevelSystemController::GetLastMetaLevel(int buildingId) const {
    return GetMetaLevel(buildingId, GetLastMetaGameLevelId(buildingId));
}

MetaGameLevelModel LevelSystemController::GetMetaLevel(int buildingId, int levelId) const {
    // Tested before the look-up, because this id stands for no defined level.
    if (levelId == LevelSystemConstants::ComingSoonLevelId) {
        return MetaGameLevelModel::CreateComingSoon();
    }
    const MetaGameLevelData& data = metaGame.Level(buildingId, levelId);
    return Mapper::MapMetaLevel(buildingId, data, BuildingRecord(buildingId).levels.At(levelId));
}

std::vector<MetaGameLevelModel> LevelSystemController::GetMetaLevels(int buildingId) const {
    std::vector<MetaGameLevelModel> levels;
    for (const MetaGameLevelData& level : metaGame.Building(buildingId).levels) {
        levels.push_back(GetMetaLevel(buildingId, level.levelId));
    }
    return levels;
}

MetaGameLevelModel LevelSystemController::FixObject(int buildingId, int levelId, int objectId) {
    // A copy from before the repair. It has to live until the event is published, since `object`
    // points into it, and the event therefore shows the object as it was before.
    const MetaGameLevelModel before = GetMetaLevel(buildingId, levelId);
    const MetaGameObjectModel* object = Util::FindBy(before.metaGameObjects, &MetaGameObjectModel::id, objectId);
    // Checked before anything is written, so an unknown object leaves the progress untouched.
    if (!object) {
        throw std::out_of_range(fmt::format("Level {} of building {} has no object {}", levelId, buildingId, objectId));
    }
    const bool isCompleted = MetaGameProgressController::FixObject(
        BuildingRecord(buildingId), metaGame.Building(buildingId), metaGame.Level(buildingId, levelId), objectId);
    SaveAll();
    onMetaLevelFix.Publish(*object);
    if (isCompleted) {
        onMetaLevelComplete.Publish(GetMetaLevel(buildingId, levelId));
    }
    // Built anew, because `before` does not contain the repair.
    return GetMetaLevel(buildingId, levelId);
}

std::optional<DialogModel> LevelSystemController::GetMetaGameDialog(int buildingId, int levelId, DialogType dialogType,
                                                                    int objectId) const {
    const MetaGameLevelData* level = metaGame.FindLevel(buildingId, levelId);
    return level ? Mapper::MapDialog(level->GetDialogInfo(dialogType, objectId), dialogType) : std::nullopt;
}

std::optional<DialogModel> LevelSystemController::GetMetaGameIntro(int buildingId) const {
    const MetaGameBuildingData* building = metaGame.FindBuilding(buildingId);
    return building ? Mapper::MapDialog(building->metaGameIntro, DialogType::PreGame) : std::nullopt;
}

void LevelSystemController::MetaGameLevelDialogRead(int buildingId, int levelId) {
    BuildingRecord(buildingId).levels.At(levelId).isDialogRead = true;
    SaveAll();
}

void LevelSystemController::MetaGameIntroDialogRead(int buildingId) {
    BuildingRecord(buildingId).isIntroDialogRead = true;
    SaveAll();
}

// Analytics

std::string LevelSystemController::GetStoryProgressLog() const {
    const int storyId = StoryProgressController::GetLastStoryId(progress);
    // ValueOr gives a default record where there is none, so the log can also be written for empty
    // progress. Story 1, episode 4, level 12 and clue level 3 of an uncompleted story read
    // "1_4_12_3_0".
    const StoryProgress story = progress.stories.ValueOr(storyId);
    const int episodeId = StoryProgressController::GetLastEpisodeId(story);
    const EpisodeProgress episode = story.episodes.ValueOr(episodeId);
    return fmt::format("{}_{}_{}_{}_{:d}", storyId, episodeId, episode.lastLevel, episode.clueLastLevel,
                       story.isCompleted);
}

std::string LevelSystemController::GetMetaProgressLog() const {
    // The building is chosen from the progress, so it may lack a definition; the level is then the
    // coming-soon placeholder. Level 2 with objects 5 and 7 repaired but others left reads
    // "2__5.7__0".
    const MetaGameLevelModel level = GetLastMetaLevel(MetaGameProgressController::GetLastMetaGameBuildingId(progress));
    return fmt::format("{}__{}__{:d}", level.levelId, fmt::join(level.completedObjects, "."), level.isCompleted);
}

// Look-ups

EpisodeProgress& LevelSystemController::EpisodeRecord(int storyId, int episodeId) const {
    // Gives the live record even from const methods. What is written through it reaches the file
    // with the next SaveAll.
    return progress.stories.At(storyId).episodes.At(episodeId);
}

MetaGameBuildingProgress& LevelSystemController::BuildingRecord(int buildingId) const {
    return progress.metaGameBuildingProgress.At(buildingId);
}

const MiniGameData& LevelSystemController::MiniGameDefinition(int storyId, int episodeId, int miniGameId) const {
    const MiniGameData* data = stories.Episode(storyId, episodeId).FindMiniGame(miniGameId);
    if (!data) {
        throw std::out_of_range(
            fmt::format("Episode {} of story {} has no mini-game {}", episodeId, storyId, miniGameId));
    }
    return *data;
}

// Uses the definition alone and not the player's record, so a level can be built whether or not it
// is open yet.
LevelModel LevelSystemController::BuildLevel(int storyId, int episodeId, LevelType levelType, int levelId) const {
    const LevelData* data = stories.Episode(storyId, episodeId).FindLevel(levelType, levelId);
    if (!data) {
        throw std::out_of_range(
            fmt::format("Episode {} of story {} has no {} {}", episodeId, storyId, levelType, levelId));
    }
    return Mapper::MapLevel(storyId, episodeId, levelType, *data);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
