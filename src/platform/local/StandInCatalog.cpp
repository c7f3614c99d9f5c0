#include "platform/local/StandInCatalog.h"

#include "platform/assets/DataRegistry.h"

namespace Platform {

NYRA_DATA(StandInCatalog)

void LeaderboardRules::Describe(Fields& fields) {
    fields.Required("prefix", prefix);
    fields.Optional("suffix", suffix);
    fields.Optional("reset", reset);
    fields.Optional("keepLatest", keepLatest);
    fields.Required("rivals", rivals);
    fields.Required("lowestScore", lowestScore);
    fields.Required("highestScore", highestScore);
    fields.Optional("earnedBy", earnedBy);
}

void StoreListing::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("title", title);
    fields.Required("price", price);
}

void AchievementListing::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("title", title);
    fields.Required("description", description);
}

void StandInCatalog::Describe(Fields& fields) {
    fields.Required("gameTitle", gameTitle);
    fields.Required("products", products);
    fields.Required("achievements", achievements);
    fields.Required("leaderboards", leaderboards);
    fields.Required("rivalNames", rivalNames);
}

} // namespace Platform
