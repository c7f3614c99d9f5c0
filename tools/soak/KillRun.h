#pragma once

#include "platform/math/Random.h"
#include "soak/Tally.h"
#include "soak/WatchedProcess.h"

namespace Soak {

/// Starts a Victim on one data folder again and again, and kills it: at any time, at a step of a save, or at a step of
/// a purchase. What each life says of itself is held against what the earlier ones said, and against the store's
/// record of payments.
class KillRun {
public:
    KillRun(std::filesystem::path dataFolder, std::uint64_t seed, Tally& tally);

    /// Throws when the game does not start, has lost what it saved, or holds more or fewer packs than were paid for.
    void Run(int kills);

private:
    WatchedProcess Start(const char* role);
    void KillOnce();
    void AwaitMoment(WatchedProcess& victim);
    void AwaitWord(WatchedProcess& victim, std::string_view word);
    void AwaitFileChanges(WatchedProcess& victim, int count);
    void AwaitTime(WatchedProcess& victim, std::chrono::milliseconds time);
    /// Throws when the victim has ended by itself.
    WatchedProcess::Event Listen(WatchedProcess& victim, std::chrono::milliseconds patience);
    int HearOut(WatchedProcess& victim);
    void Check(const std::string& line);

    int CountFiles(std::string_view part) const;
    int CountPayments(const char* condition) const;

    std::filesystem::path dataFolder;
    Platform::RandomGenerator random;
    Tally& tally;
    int lives = 0;
    int progress = 0;
    int mark = 0;
    int paidBeforeThisLife = 0;
};

} // namespace Soak
