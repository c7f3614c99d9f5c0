/*
 * Holds the results in memory as a plain list and writes the whole list to the store after a
 * change. Loading drops nulls, so the other methods need not expect them. Lookups and updates work
 * on the first entry with an id, while removal takes out all of them.
 */
#include "liveops/challenge/DailyChallengePrefsUtility.h"

#include "core/config/StoredJson.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using namespace Util::Config;
using Revizidur::JsonHelper::JsonMembers;

namespace {

constexpr std::string_view Key = Util::Constants::PreferencesConstants::DailyChallengePrefs;

/// The stored form, whose list may hold nulls.
struct AllDailyChallengePrefs {
    // Optional, so that a null in the stored list can be read and then skipped.
    std::vector<std::optional<DailyChallengePrefs>> completedChallenges;

    void DescribeJson(JsonMembers& members) { members("completedChallenges", completedChallenges); }
};

} // namespace

void DailyChallengePrefs::DescribeJson(JsonMembers& members) {
    members("challengeId", challengeId);
    members("rank", rank);
    members("score", score);
}

DailyChallengePrefsUtility::DailyChallengePrefsUtility() {
    const auto stored = StoredJson::Load<AllDailyChallengePrefs>(Key);
    for (const auto& entry : stored.value_or(AllDailyChallengePrefs()).completedChallenges) {
        if (entry) {
            completedChallenges.push_back(*entry);
        }
    }
    // Writes back a record that was absent, unreadable or held nulls. Three stored entries with
    // one null leave two, so the sizes differ and the list is saved.
    if (!stored || stored->completedChallenges.size() != completedChallenges.size()) {
        SaveDailyChallengePrefs();
    }
}

const DailyChallengePrefs* DailyChallengePrefsUtility::GetChallengePrefs(std::string_view challengeId) const {
    const auto found = std::ranges::find(completedChallenges, challengeId, &DailyChallengePrefs::challengeId);
    return found != completedChallenges.end() ? &*found : nullptr;
}

void DailyChallengePrefsUtility::AddChallengePrefs(std::string challengeId, int rank, float score) {
    // Adds without looking for the id. If it is already there, the earlier entry still answers
    // lookups.
    completedChallenges.push_back({std::move(challengeId), rank, score});
    SaveDailyChallengePrefs();
}

void DailyChallengePrefsUtility::UpdateChallengePrefs(std::string_view challengeId, int rank, float score) {
    // Finds the same entry that GetChallengePrefs returns, so a later duplicate keeps its old
    // values.
    const auto found = std::ranges::find(completedChallenges, challengeId, &DailyChallengePrefs::challengeId);
    if (found != completedChallenges.end()) {
        found->rank = rank;
        found->score = score;
        SaveDailyChallengePrefs();
    }
}

void DailyChallengePrefsUtility::RemoveChallengePrefs(std::string_view challengeId) {
    // Every entry goes: one that was left would be claimed again.
    std::erase_if(completedChallenges, [&](const auto& entry) { return entry.challengeId == challengeId; });
    SaveDailyChallengePrefs();
}

void DailyChallengePrefsUtility::KeepOnly(const std::vector<std::string>& challengeIds) {
    std::vector<DailyChallengePrefs> kept;
    for (const std::string& id : challengeIds) {
        // A record of a, b, a with the ids c, a leaves a single a. No ids at all empty the record.
        if (const DailyChallengePrefs* entry = GetChallengePrefs(id)) {
            // Copied, not moved, because the old list is still searched for the ids that follow.
            kept.push_back(*entry);
        }
    }
    completedChallenges = std::move(kept);
    SaveDailyChallengePrefs();
}

void DailyChallengePrefsUtility::SaveDailyChallengePrefs() const {
    // Wraps each entry in an optional to fit the stored form, so no null is written.
    StoredJson::Save(Key, AllDailyChallengePrefs{{completedChallenges.begin(), completedChallenges.end()}});
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
