#pragma once

#include "driver/GameSession.h"

/// How far the player has come.
namespace Driver::Progress {

bool IsCompleted(GameSession& game, int story, int episode);
int Repairs(GameSession& game);
Json Balances(GameSession& game);

/// Differs whenever the saved progress does.
std::string Fingerprint(GameSession& game);

} // namespace Driver::Progress
