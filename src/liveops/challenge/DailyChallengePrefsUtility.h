#pragma once

#include "core/util/Prelude.h"

#include <string>
#include <vector>

namespace Revizidur::JsonHelper {
class JsonMembers;
}

namespace Com::Pelvanto::Nyra::LiveSystem {

/// The result of a challenge that was played and has not been claimed.
struct DailyChallengePrefs {
    std::string challengeId;
    /// From 0; negative when the score could not be posted.
    int rank = 0;
    float score = 0;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// Keeps the unclaimed results in the save store, which has every change at once. Where an id occurs twice, its first
/// entry counts.
class DailyChallengePrefsUtility {
public:
    /// Loads the record. An unreadable one counts as empty.
    DailyChallengePrefsUtility();

    /// Null when there is none. Good until the next change.
    const DailyChallengePrefs* GetChallengePrefs(std::string_view challengeId) const;

    void AddChallengePrefs(std::string challengeId, int rank, float score);
    /// Does nothing without an entry.
    void UpdateChallengePrefs(std::string_view challengeId, int rank, float score);
    void RemoveChallengePrefs(std::string_view challengeId);

    /// Leaves one entry for each of these ids that has one, in their order.
    void KeepOnly(const std::vector<std::string>& challengeIds);

private:
    void SaveDailyChallengePrefs() const;

    std::vector<DailyChallengePrefs> completedChallenges;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
