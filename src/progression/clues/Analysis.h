#pragma once

#include "platform/async/DateTime.h"
#include "progression/models/MiniGameModel.h"

/// The saved values of a timed analysis. These change the model only: the caller saves it.
namespace Com::Pelvanto::Nyra::StoryScreens::Analysis {

/// Now, when the stored date cannot be read.
DateTime EndDate(const LevelSystem::MiniGameModel& analysis);

/// The gold that ends the wait, unrounded. It grows with each speed-up.
float SpeedUpPrice(const LevelSystem::MiniGameModel& analysis);
/// Ends the wait now.
void SpeedUp(LevelSystem::MiniGameModel& analysis);

/// Whether this is the analysis that teaches the speed-up, under way and still to be taught.
bool HasSpeedUpTutorial(const LevelSystem::MiniGameModel& miniGame);
/// Starts the whole wait again.
void Restart(LevelSystem::MiniGameModel& analysis);

} // namespace Com::Pelvanto::Nyra::StoryScreens::Analysis
