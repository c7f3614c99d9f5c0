#pragma once

#include "driver/GameSession.h"
#include "soak/FullDisk.h"
#include "soak/Tally.h"

#include <set>

namespace Soak {

/// One seed of the monkey. The seed chooses how far the saved game has come, what the player owns, and where each
/// round begins. After a round the bot has to get home, and after the last it has to win a level.
class MonkeyRun {
public:
    MonkeyRun(const std::filesystem::path& dataFolder, std::uint64_t seed, Tally& tally);

    /// Throws when the game is stuck, or logs an error that none of the mishaps explains.
    void Run(int actions);

private:
    void SetStage();
    void Enrich();
    void Restart();

    void Round(int actions);
    void GoSomewhere();
    void StartLevel();
    void StartMiniGame();
    void Meddle();
    void CheckErrors();

    bool Chance(float probability) { return random.Value() < probability; }

    Platform::RandomGenerator random;
    Tally& tally;
    Driver::SessionOptions options;
    std::optional<Driver::GameSession> game;
    std::optional<FullDisk> fullDisk;
    std::set<std::string> unexplained;
};

} // namespace Soak
