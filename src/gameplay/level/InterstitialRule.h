#pragma once

#include "core/remote/RemoteConfig.h"
#include "progression/models/EpisodeModel.h"
#include "progression/models/LevelModel.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// Whether an interstitial follows this level, for a player who has not bought ads away. `episode` is as it stood
/// before the play.
bool IsInterstitialDue(const LiveSystem::RemoteConfig& config, const LevelSystem::LevelModel& level,
                       const LevelSystem::EpisodeModel& episode, double hoursSinceFirstOpen);

} // namespace Com::Pelvanto::Nyra::Gameplay
