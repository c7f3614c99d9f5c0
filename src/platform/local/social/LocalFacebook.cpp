/*
 * Plays the part of Facebook with two made-up users. The id of the one logged in is kept as a
 * database fact, so Start can restore the session in a later run. SetUser is the one place that
 * changes that fact, and it renews or clears the access token along with it. Get answers from the
 * same fact.
 */
#include "platform/local/social/LocalFacebook.h"

#include "platform/local/games/LocalAccounts.h"
#include "platform/services/ServiceError.h"

namespace Platform {

namespace {

struct User {
    std::string_view id;
    const char* choice;
    const char* name;
    const char* email;
};

constexpr const char* UserFact = "facebookUser";
// The order matters: the constructor seeds an account for the second user, and the log-in prompt
// calls the first one new to the game.
constexpr std::array Users = {
    User{"100000000000001", "LogIn", "Alex Marlow", "alex.marlow@example.com"},
    User{"100000000000002", "LogInReturning", "Robin Vane", "robin.vane@example.com"},
};

} // namespace

LocalFacebook::LocalFacebook(StandInContext& context, LocalAccounts& accounts)
    : StandIn(context, ServiceNames::Facebook) {
    accounts.Seed(IdentityProvider::Facebook, std::string(Users[1].id));
}

Task<> LocalFacebook::Start() {
    Record("Start");
    try {
        co_await switchboard.ReachLocally(name);
    } catch (const ServiceError& error) {
        // Only a log-in can be cancelled.
        if (error.Code() != ServiceErrorCode::Cancelled) {
            // Any other failure leaves the service not started and the stored user untouched.
            co_return;
        }
    }
    isStarted = true;
    SetUser(database.Fact(UserFact));
}

Task<> LocalFacebook::LogIn(std::vector<std::string> readPermissions) {
    try {
        co_await Request("LogIn", {{"permissions", readPermissions}});
    } catch (const ServiceError&) {
        // A failed request ends the log-in quietly: no prompt appears and the current user stays.
        co_return;
    }
    // Paired with the call after the prompt, so that subscribers learn when the game is covered
    // and when it is back.
    gameShown.Publish(false);
    const std::string choice = co_await context.Ask(
        {.title = "Test log-in: no real account is used",
         .text = fmt::format("Log in to Facebook as a made-up user. {} is new to this game; {} already plays it on "
                             "another device.",
                             Users[0].name, Users[1].name),
         .choices = {{Users[0].choice, Users[0].name}, {Users[1].choice, Users[1].name}, {"Cancel", "Cancel"}}});
    gameShown.Publish(true);
    // "Cancel" matches no user, so whoever was logged in before stays so.
    if (const auto* user = std::ranges::find(Users, choice, &User::choice); user != Users.end()) {
        SetUser(std::string(user->id));
    }
}

void LocalFacebook::LogOut() {
    Record("LogOut");
    SetUser("");
}

Task<Json> LocalFacebook::Get(std::string query) {
    co_await Request("Get", {{"query", query}});
    const auto* user = std::ranges::find(Users, database.Fact(UserFact), &User::id);
    // After a log-out the fact is empty, which matches no user.
    if (user == Users.end()) {
        throw ServiceError(ServiceErrorCode::Unauthenticated, "Nobody is logged in");
    }
    Json answer = {{"id", user->id}};
    if (query == "/me?fields=name") {
        answer["name"] = user->name;
    } else if (query == "/me?fields=email") {
        answer["email"] = user->email;
    }
    // A reply set on the switchboard replaces the whole answer, but only once a user has been
    // found.
    co_return switchboard.Reply(name).value_or(answer);
}

void LocalFacebook::SetUser(const std::string& id) {
    database.SetFact(UserFact, id);
    // Clearing first means that an empty id, as LogOut passes, leaves no token behind.
    accessToken.reset();
    if (!id.empty()) {
        accessToken = context.IssueToken(std::string(EnumName(IdentityProvider::Facebook)), id);
    }
}

} // namespace Platform
