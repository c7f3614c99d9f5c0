#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/games/ILeaderboards.h"

namespace Platform {

class LocalAccounts;

/// Leaderboards on which this device's players meet made-up rivals. The rivals follow from the leaderboard's id and
/// version alone, so they are the same in every run and are never stored.
class LocalLeaderboards final : public ILeaderboards, public StandIn {
public:
    LocalLeaderboards(StandInContext& context, LocalAccounts& accounts)
        : StandIn(context, ServiceNames::Leaderboards), accounts(accounts) {}

    Task<ScoreEntry> AddScore(std::string id, double score) override;
    Task<ScorePage> GetScores(LeaderboardKey board, int offset, int limit) override;
    Task<ScoreEntry> GetPlayerScore(LeaderboardKey board) override;
    Task<ScoreRange> GetPlayerRange(LeaderboardKey board, int rangeLimit) override;
    Task<VersionList> GetVersions(std::string id, std::optional<int> limit) override;

private:
    Task<> Open(std::string call, LeaderboardKey board, Json args = Json::object());
    LeaderboardRules RulesOf(const std::string& id) const;
    std::vector<ScoreEntry> Standings(LeaderboardKey board);
    ScoreEntry PlayerIn(const std::vector<ScoreEntry>& standings) const;

    LocalAccounts& accounts;
};

} // namespace Platform
