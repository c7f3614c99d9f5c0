/*
 * Builds standings afresh by joining rivals, computed from the board's id and version, with the
 * scores the database holds for players on this device. Each public call first awaits Open, which
 * throws if nobody is signed in, and only then reads the rules or the scores. Standings does the
 * joining, sorting and ranking, and PlayerIn and Slice pick from its result. A version is named by
 * the start of its period, so a past period's scores stay under their own version.
 */
#include "platform/local/games/LocalLeaderboards.h"

#include "platform/local/games/LocalAccounts.h"
#include "platform/math/Random.h"
#include "platform/services/ServiceError.h"
#include "platform/storage/Sha256.h"

namespace Platform {

namespace {

constexpr int VersionsKept = 10;
constexpr int DaysInWeek = 7;

// Never counts as one day too, so ScoreSoFar does not divide by zero.
int DaysIn(LeaderboardReset reset) {
    return reset == LeaderboardReset::Weekly ? DaysInWeek : 1;
}

/// When the version that is open now began.
DateTime PeriodStart(LeaderboardReset reset) {
    switch (reset) {
    case LeaderboardReset::Daily:
        return DateTime::Now().Date();
    case LeaderboardReset::Weekly: {
        const DateTime today = DateTime::UtcNow().Date();
        // Steps back to the day that DayOfWeek numbers 1: a 1 goes back 0 days, a 3 goes back 2
        // and a 0 goes back 6.
        return today.AddDays(-((today.DayOfWeek() + DaysInWeek - 1) % DaysInWeek));
    }
    case LeaderboardReset::Never:
        break;
    }
    // A board that never resets gets the same default date each time, so its scores share one
    // version.
    return {};
}

std::string VersionId(DateTime start) {
    return start.Format("yyyyMMdd");
}

/// What a rival who will end the version with `total` has by now.
int ScoreSoFar(int total, const LeaderboardKey& board, const LeaderboardRules& rules) {
    if (rules.earnedBy <= 0) {
        return total;
    }
    const int days = DaysIn(rules.reset);
    const DateTime start = PeriodStart(rules.reset);
    // Only the weekly version that is open now is still growing; on other boards and versions a
    // rival has the full total.
    const bool isRunning = rules.reset == LeaderboardReset::Weekly && board.version == VersionId(start);
    const int daysPlayed = isRunning ? (DateTime::UtcNow() - start).Days() + 1 : days;
    // With a total of 720 and an earnedBy of 50, on the third day of seven: 720 * 3 / 7 is 308,
    // 308 / 50 is 6, and the rival has 300. The minimum of 1 gives a rival at least one step.
    return std::max(total * daysPlayed / days / rules.earnedBy, 1) * rules.earnedBy;
}

std::vector<ScoreEntry> MakeRivals(const LeaderboardKey& board, const LeaderboardRules& rules,
                                   std::vector<std::string> names) {
    // Sixteen hex digits of the hash make a 64-bit seed. Changing the order or number of the draws
    // below changes the rivals on existing boards.
    RandomGenerator random(std::stoull(Sha256::Hex(board.id + '/' + board.version).substr(0, 16), nullptr, 16));
    random.Shuffle(names);
    names.resize(std::min<size_t>(names.size(), std::max(rules.rivals, 0)));
    std::vector<ScoreEntry> rivals;
    for (std::string& name : names) {
        std::ranges::replace(name, ' ', '%');
        // Two throws, so that most are middling and few are stars.
        const int first = random.Range(rules.lowestScore, rules.highestScore + 1);
        // The draws are separate statements because C++ does not fix the order in which function
        // arguments are evaluated.
        const int second = random.Range(rules.lowestScore, rules.highestScore + 1);
        rivals.push_back({.playerId = "rival-" + name,
                          .playerName = fmt::format("{}#{}", name, random.Range(1000, 10000)),
                          .score = static_cast<double>(ScoreSoFar(std::midpoint(first, second), board, rules))});
    }
    return rivals;
}

// Takes the ranks from `from` up to, but not including, `to`, clamped to the standings. Of 5
// entries, -2 to 3 gives the first three and 7 to 9 gives none.
std::vector<ScoreEntry> Slice(const std::vector<ScoreEntry>& standings, std::int64_t from, std::int64_t to) {
    const auto at = [&](std::int64_t rank) {
        return standings.begin() + std::clamp<std::int64_t>(rank, 0, std::ssize(standings));
    };
    return {at(from), at(std::max(from, to))};
}

} // namespace

Task<ScoreEntry> LocalLeaderboards::AddScore(std::string id, double score) {
    co_await Open("AddScore", {id}, {{"score", score}});
    if (!std::isfinite(score)) {
        throw ServiceError(ServiceErrorCode::InvalidArgument, "A score is a number");
    }
    const LeaderboardRules rules = RulesOf(id);
    // On a conflict the new score wins if keepLatest is set or if it is higher. Otherwise the old
    // one stays, and the entry returned carries that.
    database.Run("INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET score = excluded.score"
                 " WHERE ? OR excluded.score > score",
                 {id, VersionId(PeriodStart(rules.reset)), accounts.SignedInId(), score, int{rules.keepLatest}});
    co_return PlayerIn(Standings({id}));
}

Task<ScorePage> LocalLeaderboards::GetScores(LeaderboardKey board, int offset, int limit) {
    co_await Open("GetScores", board, {{"offset", offset}, {"limit", limit}});
    if (offset < 0 || limit < 0) {
        throw ServiceError(ServiceErrorCode::InvalidArgument, "A page's offset and limit cannot be negative");
    }
    const auto standings = Standings(board);
    co_return ScorePage{offset, limit, static_cast<int>(standings.size()),
                        Slice(standings, offset, std::int64_t{offset} + limit)};
}

Task<ScoreEntry> LocalLeaderboards::GetPlayerScore(LeaderboardKey board) {
    co_await Open("GetPlayerScore", board);
    co_return PlayerIn(Standings(board));
}

Task<ScoreRange> LocalLeaderboards::GetPlayerRange(LeaderboardKey board, int rangeLimit) {
    co_await Open("GetPlayerRange", board, {{"rangeLimit", rangeLimit}});
    const auto standings = Standings(board);
    const std::int64_t rank = PlayerIn(standings).rank;
    co_return ScoreRange{Slice(standings, rank - rangeLimit, rank + rangeLimit + 1)};
}

Task<VersionList> LocalLeaderboards::GetVersions(std::string id, std::optional<int> limit) {
    co_await Open("GetVersions", {id}, limit ? Json{{"limit", *limit}} : Json::object());
    const LeaderboardReset reset = RulesOf(id).reset;
    // A limit above ten is cut to ten, and a zero or negative one gives an empty list, as does a
    // board that never resets.
    const int count = reset == LeaderboardReset::Never ? 0 : std::min(limit.value_or(VersionsKept), VersionsKept);
    VersionList versions;
    // Walks backwards from the open version, which is itself left out. Each version ends a second
    // before its successor begins.
    for (DateTime next = PeriodStart(reset); std::ssize(versions.results) < count;) {
        const DateTime start = next.AddDays(-DaysIn(reset));
        versions.results.push_back({VersionId(start), next.AddSeconds(-1)});
        next = start;
    }
    co_return versions;
}

Task<> LocalLeaderboards::Open(std::string call, LeaderboardKey board, Json args) {
    args["id"] = board.id;
    if (!board.version.empty()) {
        args["version"] = board.version;
    }
    co_await Request(call, std::move(args));
    co_await context.stocked;
    // Called only for its exception when nobody is signed in.
    accounts.SignedInId();
}

LeaderboardRules LocalLeaderboards::RulesOf(const std::string& id) const {
    const auto& all = context.catalog.leaderboards;
    // The first match wins, so a narrower rule must stand before a broader one in the catalogue.
    const auto found = std::ranges::find_if(
        all, [&](const auto& rules) { return id.starts_with(rules.prefix) && id.ends_with(rules.suffix); });
    return found == all.end() ? LeaderboardRules() : *found;
}

std::vector<ScoreEntry> LocalLeaderboards::Standings(LeaderboardKey board) {
    const LeaderboardRules rules = RulesOf(board.id);
    if (board.version.empty()) {
        board.version = VersionId(PeriodStart(rules.reset));
    }
    std::vector<ScoreEntry> standings = MakeRivals(board, rules, context.catalog.rivalNames);
    for (const auto& row :
         database.Run("SELECT player, score FROM scores WHERE board = ? AND version = ?", {board.id, board.version})) {
        standings.push_back(
            {.playerId = row.Text(0), .playerName = accounts.NameOf(row.Text(0)), .score = row.Real(1)});
    }
    // The negated score puts the highest first, and the player's id settles ties, so that equal
    // scores keep the same order in every call.
    std::ranges::sort(standings, {}, [](const ScoreEntry& entry) { return std::pair(-entry.score, entry.playerId); });
    // Ranks start at 0, which lets Slice use them as positions.
    for (int rank = 0; ScoreEntry & entry : standings) {
        entry.rank = rank++;
    }
    return standings;
}

ScoreEntry LocalLeaderboards::PlayerIn(const std::vector<ScoreEntry>& standings) const {
    const auto found = std::ranges::find(standings, accounts.SignedInId(), &ScoreEntry::playerId);
    if (found == standings.end()) {
        throw ServiceError(ServiceErrorCode::NotFound, "The player has no entry on this leaderboard");
    }
    return *found;
}

} // namespace Platform
