#pragma once

#include "driver/GameSession.h"

/// How far the player has come.
namespace Driver::Progress {

bool IsCompleted(GameSession& game, int story, int episode);
int Repairs(GameSession& game);
Json Balances(GameSession& game);

/// A short cut for development and tests, which no player has: completes, by the rules alone, every episode before
/// that one. The game must be past its start.
void SkipTo(GameSession& game, int story, int episode);

/// Differs whenever the saved progress does.
std::string Fingerprint(GameSession& game);

} // namespace Driver::Progress
