#pragma once

#include "driver/GameSession.h"

namespace Driver {

/// A player without a plan or patience: makes random taps and gestures, and changes the focus, the network and the
/// services' behaviour.
class Monkey {
public:
    Monkey(GameSession& game, std::uint64_t seed) : game(game), engine(game.GetEngine()), random(seed) {}

    /// Does one thing, and lets up to a third of a second pass.
    void Act();

    /// Makes the network and the services well again. Throws when the game then takes no tap for a minute, nor after
    /// another minute of the bot's play.
    void Recover();

private:
    Vec2 AnyPoint();
    Vec2 AnyButton();

    void TapButton();
    void TapTarget();
    void TapAnywhere();
    void DoubleTap();
    void TapTwoButtons();
    void Hold();
    void Drag();
    void Pinch();
    void TurnWheel();
    void Linger();
    void LookAway();
    void ChangeNetwork();
    void ChangeService();
    void MakeAllWell();

    GameSession& game;
    Engine& engine;
    RandomGenerator random;
};

/// Lets a monkey act so many times, and recover now and then and at the end.
void RunMonkey(GameSession& game, int actions, std::uint64_t seed);

} // namespace Driver
