#pragma once

#include "core/util/Prelude.h"
#include "platform/async/DateTime.h"

#include <optional>
#include <string>

namespace Com::Pelvanto::Nyra::Market {

/// The player as the conditions of packs see them. The server writes its conditions with these names and types.
struct UserAttributesData {
    float gold = 0;
    float energy = 0;
    int hint = 0;
    int star = 0;
    int basicBox = 0;
    int premiumBox = 0;
    int story = 0;
    int episode = 0;
    int clueLevel = 0;
    int metaBuilding = 0;
    int metaLevel = 0;
    /// When a daily challenge was last completed.
    std::optional<DateTime> dailyChallenge;
    bool dailyChallengePlayed = false;
    /// The end of the previous run.
    std::optional<DateTime> lastLoginDate;
    /// Whole days from now to then, so never above 0; -1 also when it is not known.
    int lastLoginDay = -1;
    DateTime firstOpenDate;

    // Only these are stored.
    bool purchased = false;
    bool cancelled = false;
    std::optional<std::string> dailyChallengeStr;
    std::optional<std::string> lastLoginDateStr;

    void DescribeJson(auto& members) {
        members("purchased", purchased);
        members("cancelled", cancelled);
        members("dailyChallengeStr", dailyChallengeStr);
        members("lastLoginDateStr", lastLoginDateStr);
    }
};

} // namespace Com::Pelvanto::Nyra::Market
