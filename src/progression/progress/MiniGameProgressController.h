#pragma once

#include "progression/definitions/EpisodeData.h"
#include "progression/progress/AllProgress.h"

/// The rules of mini-game records. They change records and write no file.
namespace Com::Pelvanto::Nyra::LevelSystem::MiniGameProgressController {

bool IsAllCompleted(const EpisodeData& data, const EpisodeProgress& episode);

/// Unlocks the mini-game of that secret object, if it has one that is locked, and marks it as just unlocked.
void SecretObjectFound(EpisodeProgress& episode, const EpisodeData& data, std::string_view secretObject);

/// Lets an analysis be collected once its end date has passed, or when that cannot be read. True when it changed.
bool CheckSendAnalysis(MiniGameProgress& miniGame, const MiniGameData& data);

/// CanPlay or CannotPlay by the conditions when `status` is one of the two; else `status`.
MiniGameStatus ApplyConditions(MiniGameStatus status, const AllProgress& progress, const MiniGameData& data);

/// Creates the record if it is missing, and brings its status up to date.
void Check(const AllProgress& progress, EpisodeProgress& episode, const EpisodeData& episodeData,
           const MiniGameData& data);

} // namespace Com::Pelvanto::Nyra::LevelSystem::MiniGameProgressController
