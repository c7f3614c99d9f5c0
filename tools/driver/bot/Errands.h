#pragma once

namespace Driver {
class GameSession;
}

/// Short jobs for the bot. Each throws when the bot gets no further, which is how a screen that takes taps and yet
/// cannot be left is found.
namespace Driver::Errands {

void PlayFor(GameSession& game, double seconds);

/// Finishes whatever is going on, and stops on the home screen with nothing open.
void GoHome(GameSession& game);

/// Wins one more level or mini-game.
void Win(GameSession& game);

bool IsAtHome(GameSession& game);

} // namespace Driver::Errands
