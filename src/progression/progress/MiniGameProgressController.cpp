/*
 * Moves mini-game records from one status to the next. A locked one is opened by finding its
 * secret object, or by Check when the clue levels completed show that it must have been found.
 * Once open, the conditions switch it between CanPlay and CannotPlay, while an analysis goes from
 * Waiting to CanCollect by the clock.
 */
#include "progression/progress/MiniGameProgressController.h"

#include "core/util/DateTimeHelper.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/TimeParser.h"
#include "progression/definitions/MiniGameProps.h"
#include "progression/progress/Conditions.h"

namespace Com::Pelvanto::Nyra::LevelSystem::MiniGameProgressController {

using namespace Revizidur::TimeSystem;

namespace {

/// A clue without a game is done as soon as it is found.
MiniGameStatus StatusWhenUnlocked(const MiniGameData& data) {
    return data.miniGameType == MiniGameType::None ? MiniGameStatus::Completed : MiniGameStatus::CanPlay;
}

// Gives the id of the first clue level that hides the mini-game's secret object.
int UnlockingClueLevel(const EpisodeData& episode, const MiniGameData& miniGame) {
    for (const ClueLevelPair& clue : episode.clueLevels) {
        if (std::ranges::count(clue.levelData.levelInfo.secretObjects, miniGame.secretObject) > 0) {
            return clue.levelData.levelId;
        }
    }
    // When no clue level hides the object, the mini-game opens once the episode's target level is
    // done.
    return episode.TargetLevel();
}

} // namespace

// True for an episode without mini-games, which then depends on its clue levels alone.
bool IsAllCompleted(const EpisodeData& data, const EpisodeProgress& episode) {
    return std::ranges::all_of(
        data.miniGames, [&](const MiniGameData& miniGame) { return episode.IsMiniGameCompleted(miniGame.miniGameId); });
}

void SecretObjectFound(EpisodeProgress& episode, const EpisodeData& data, std::string_view secretObject) {
    const MiniGameData* found = data.FindMiniGame(secretObject);
    if (!found) {
        PelvantoLogger::LogWarning("No Mini Game");
        return;
    }
    // Relies on Check having created the record.
    MiniGameProgress& miniGame = episode.miniGames.At(found->miniGameId);
    // Finding the object again must not throw back a mini-game that has already moved on.
    if (miniGame.miniGameStatus == MiniGameStatus::Locked) {
        miniGame.miniGameStatus = StatusWhenUnlocked(*found);
        // MiniGameModel::IsJustUnlocked reads this text. Check unlocks without setting it, so only
        // a find made in play is announced.
        miniGame.gameProgress[std::string(MiniGameProps::JustUnlocked)] = "True";
    }
}

bool CheckSendAnalysis(MiniGameProgress& miniGame, const MiniGameData& data) {
    if (data.miniGameType != MiniGameType::SendAnalysis || miniGame.miniGameStatus != MiniGameStatus::Waiting) {
        return false;
    }
    const auto endDate = TimeParser::ParseDateTime(miniGame.gameProgress.ValueOr(MiniGameProps::EndDate));
    // An unreadable date counts as passed, since the analysis would otherwise wait forever. A date
    // equal to the current time has passed too.
    if (endDate && *endDate > DateTimeHelper::GetTime()) {
        return false;
    }
    miniGame.miniGameStatus = MiniGameStatus::CanCollect;
    return true;
}

MiniGameStatus ApplyConditions(MiniGameStatus status, const AllProgress& progress, const MiniGameData& data) {
    // Conditions have no say over the other statuses, so a locked mini-game is not opened and a
    // completed one is not taken back.
    if (status != MiniGameStatus::CanPlay && status != MiniGameStatus::CannotPlay) {
        return status;
    }
    return Conditions::AreMet(progress, data.conditionData) ? MiniGameStatus::CanPlay : MiniGameStatus::CannotPlay;
}

void Check(const AllProgress& progress, EpisodeProgress& episode, const EpisodeData& episodeData,
           const MiniGameData& data) {
    MiniGameProgress& miniGame = episode.miniGames.FindOrAdd(data.miniGameId, {.miniGameId = data.miniGameId});
    if (miniGame.miniGameStatus == MiniGameStatus::Locked &&
        UnlockingClueLevel(episodeData, data) < episode.clueLastLevel) {
        miniGame.miniGameStatus = StatusWhenUnlocked(data);
    }
    // Comes after the unlocking, so that a mini-game opened just above with unmet conditions ends
    // as CannotPlay in the same pass.
    miniGame.miniGameStatus = ApplyConditions(miniGame.miniGameStatus, progress, data);
    CheckSendAnalysis(miniGame, data);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem::MiniGameProgressController
