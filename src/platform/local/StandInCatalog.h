#pragma once

#include "platform/async/Enum.h"

#include <string>
#include <vector>

namespace Platform {

class Fields;

enum class LeaderboardReset { Never, Daily, Weekly };
NYRA_ENUM(LeaderboardReset, Never, Daily, Weekly)

/// How the leaderboards whose ids start with `prefix` and end with `suffix` behave. The first match counts.
struct LeaderboardRules {
    std::string prefix;
    std::string suffix;
    /// A day ends at midnight on the device, and a week on Monday in UTC.
    LeaderboardReset reset = LeaderboardReset::Never;
    /// Whether a post replaces the player's score even when it is lower.
    bool keepLatest = false;
    int rivals = 0;
    int lowestScore = 0;
    int highestScore = 0;
    /// Above 0 for a running total: the rivals then gather their scores day by day, in multiples of this.
    int earnedBy = 0;

    void Describe(Fields& fields);
};

struct StoreListing {
    std::string id;
    std::string title;
    /// In US dollars.
    float price = 0;

    void Describe(Fields& fields);
};

/// Every achievement has a hundred steps.
struct AchievementListing {
    std::string id;
    std::string title;
    std::string description;

    void Describe(Fields& fields);
};

/// What a game's makers would enter in the services' consoles.
struct StandInCatalog {
    std::string gameTitle;
    std::vector<StoreListing> products;
    std::vector<AchievementListing> achievements;
    /// The first that matches holds. A leaderboard that none matches never resets and has no rivals.
    std::vector<LeaderboardRules> leaderboards;
    std::vector<std::string> rivalNames;

    void Describe(Fields& fields);
};

} // namespace Platform
