#pragma once

namespace Driver {

class GameSession;

namespace MiniGames {

/// Starts that mini-game at once and for free, unlocked or not, and returns when the loading panel is down.
void Start(GameSession& game, int miniGameId);

/// Taps through the opening dialog, waits out the title card and skips a tutorial. Throws when play does not begin.
void SkipToPlay(GameSession& game);

/// Whether a mini-game is running and has been neither paused nor won.
bool IsPlaying();

} // namespace MiniGames
} // namespace Driver
