#pragma once

#include "liveops/challenge/DailyChallengeModel.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

enum class ChallengeLoadStatus { Loading, NoChallenge, Loaded };

/// The challenges that the player can play, has played today, or can claim. Every call returns at once.
class IDailyChallengeManager {
public:
    virtual ~IDailyChallengeManager() = default;

    /// Earlier days first; within a day claimable, then completed, then playable. Read it when the status is Loaded.
    virtual const std::vector<DailyChallengePtr>& DailyChallenges() const = 0;
    virtual const Observable<ChallengeLoadStatus>& LoadStatus() const = 0;

    /// Records a result, and refreshes. `rank` is negative when the score could not be posted.
    virtual void CompleteChallenge(std::string challengeId, int rank, float score) = 0;
    /// Forgets the result, for whoever grants its reward in the same step. False when there is none to claim.
    virtual bool ClaimChallenge(std::string_view challengeId) = 0;

    /// Sorts the latest reply against the recorded results again. Fetches nothing new.
    virtual void Refresh() = 0;
    /// Reads the player's ranks again.
    virtual void RefreshRank() = 0;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
