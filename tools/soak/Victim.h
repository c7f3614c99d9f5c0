#pragma once

#include "driver/GameSession.h"

namespace Soak {

/// The process that is killed: the whole game, in which the bot plays, packs are bought and the player looks away, for
/// ever. It says what it does on standard output, a word and a number to a line.
class Victim {
public:
    /// What each word reports.
    struct Says {
        /// How far the saved progress has come, at the start and after each change. It never falls.
        static constexpr std::string_view Progress = "progress";
        /// A count in the save store, at the start and after each time that it has been raised and saved.
        static constexpr std::string_view Mark = "mark";
        /// The start is over; the number is that of the packs that the player's balances hold.
        static constexpr std::string_view Ready = "ready";
        /// The tap that pays comes next.
        static constexpr std::string_view Paying = "paying";
    };

    explicit Victim(const Driver::SessionOptions& options);

    /// Starts the game, and waits for the store to deliver what is still owed.
    void Start();
    [[noreturn]] void PlayForEver();
    /// Shows that the game can still be played.
    void Win();

private:
    void Buy();
    void LookAway();
    void ReportProgress();
    void CheckErrors();

    Driver::GameSession game;
    Platform::RandomGenerator random;
    std::optional<int> progress;
    Platform::Lifetime watching;
};

} // namespace Soak
