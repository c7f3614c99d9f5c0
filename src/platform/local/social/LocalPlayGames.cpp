#include "platform/local/social/LocalPlayGames.h"

#include "platform/services/ServiceError.h"
#include "platform/services/games/IAccounts.h"

namespace Platform {

namespace {

// With a total of 100 a step count is also a percentage: LoadAchievements hands it on unscaled,
// ListAchievements divides by the total to get a fraction.
constexpr int AllSteps = 100;
constexpr const char* PlayerId = "g00000000000000000001";

} // namespace

Task<> LocalPlayGames::SignIn() {
    co_await Request("SignIn");
    isSignedIn = true;
}

Task<std::string> LocalPlayGames::RequestServerAccess(bool forceRefresh) {
    co_await RequestAsPlayer("RequestServerAccess", {{"forceRefresh", forceRefresh}});
    co_return context.IssueToken(std::string(EnumName(IdentityProvider::PlayGames)), PlayerId);
}

std::string LocalPlayGames::DisplayName() const {
    return isSignedIn ? "Player One" : "";
}

Task<std::vector<AchievementState>> LocalPlayGames::LoadAchievements() {
    co_await RequestAsPlayer("LoadAchievements");
    co_await context.stocked;
    std::vector<AchievementState> states;
    for (const AchievementListing& listing : context.catalog.achievements) {
        const int steps = StepsOf(listing.id);
        states.push_back({listing.id, steps == AllSteps, static_cast<float>(steps)});
    }
    co_return states;
}

Task<> LocalPlayGames::UnlockAchievement(std::string id) {
    co_await RequestAsPlayer("UnlockAchievement", {{"id", id}});
    Advance(id, AllSteps);
}

Task<> LocalPlayGames::IncrementAchievement(std::string id, int steps) {
    co_await RequestAsPlayer("IncrementAchievement", {{"id", id}, {"steps", steps}});
    Advance(id, steps);
}

void LocalPlayGames::ShowAchievements() {
    Record("ShowAchievements");
    // The call returns without waiting for the player to close the list.
    ListAchievements().Forget();
}

Task<> LocalPlayGames::RequestAsPlayer(std::string call, Json args) {
    co_await Request(call, std::move(args));
    // The check follows the request, so a call without a player still passes through Request
    // before it fails. The exception leaves the caller at its co_await, and no progress is read or
    // written.
    if (!isSignedIn) {
        throw ServiceError(ServiceErrorCode::Unauthenticated, "No player is signed in");
    }
}

Task<> LocalPlayGames::ListAchievements() {
    co_await context.stocked;
    StandInPrompt prompt{.title = "Test achievements: kept on this device", .choices = {{"Close", "Close"}}};
    int won = 0;
    for (const AchievementListing& listing : context.catalog.achievements) {
        const int steps = StepsOf(listing.id);
        won += steps == AllSteps ? 1 : 0;
        prompt.items.push_back({listing.title, listing.description, static_cast<float>(steps) / AllSteps});
    }
    prompt.text = fmt::format("{} has unlocked {} of {}.", DisplayName(), won, prompt.items.size());
    co_await context.Ask(std::move(prompt));
}

int LocalPlayGames::StepsOf(const std::string& id) const {
    const auto rows = database.Run("SELECT steps FROM achievements WHERE id = ?", {id});
    // An achievement gets its row with its first Advance; until then it stands at 0.
    return rows.empty() ? 0 : static_cast<int>(rows.front().Integer(0));
}

void LocalPlayGames::Advance(const std::string& id, int steps) {
    const auto& listings = context.catalog.achievements;
    const auto listing = std::ranges::find(listings, id, &AchievementListing::id);
    if (listing == listings.end()) {
        throw ServiceError(ServiceErrorCode::NotFound, fmt::format("There is no achievement {}", id));
    }
    const int before = StepsOf(id);
    // The gain is held between 0 and what is left, so progress neither falls nor passes the total:
    // from 90, 30 steps give 100 and -5 steps leave 90. UnlockAchievement relies on this when it
    // adds a full 100.
    const int after = before + std::clamp(steps, 0, AllSteps - before);
    database.Run("REPLACE INTO achievements VALUES (?, ?)", {id, after});
    // Only the call that crosses the line notifies; unlocking again stays quiet.
    if (before < AllSteps && after == AllSteps) {
        context.Notify("Achievement unlocked: " + listing->title);
    }
}

} // namespace Platform
