/*
 * Signs the player in with a token fetched from a cloud function, and writes the player's record
 * to the database. Auth starts the attempts; each TryAuth waits for the backend, accepts a
 * matching session, or else gets a token and signs in with it. The token is cached between
 * attempts and dropped when it proves useless. InsertOrUpdateUser does not sign in by itself: it
 * waits for the session that Auth brings about.
 */
#include "online/backend/FirebaseUserHelper.h"

#include "core/util/BackoffFunction.h"
#include "core/util/JsonExtensions.h"
#include "core/util/PelvantoLogger.h"
#include "online/backend/FirebaseAuthWrapper.h"
#include "online/backend/FirebaseDatabaseWrapper.h"
#include "online/backend/FirebaseFunctionsWrapper.h"
#include "online/backend/FirebaseWrapper.h"
#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"

namespace Com::Pelvanto::Nyra::Backend {

using namespace Revizidur::JsonHelper;
using namespace Util::Backoff;

namespace {

/// Throws when the reply lacks the member; null is an empty text.
std::string TextOf(const Json& reply, const char* member) {
    return reply.at(member).is_null() ? std::string() : reply.at(member).get<std::string>();
}

} // namespace

void FirebaseUserHelper::Auth(const std::string& id) {
    // The exchange yields the previous id, so a repeated call for the same player keeps the cached
    // token and a change of player drops it.
    if (std::exchange(userId, id) != id) {
        firebaseToken.clear();
    }
    if (!id.empty()) {
        BackoffFunction::TryConnect([this](CancellationToken token) { return TryAuth(std::move(token)); },
                                    firebaseAuthCts.Restart())
            .OwnedBy(*this);
    }
}

Task<> FirebaseUserHelper::InsertOrUpdateUser(FirebaseDbUser user) {
    const CancellationToken token = firebaseDbCts.Restart();
    // After a change of account the status is still that of the last player, so it is the session that must match.
    while (!firebaseWrapper.Auth().CheckSignedIn(user.plxId)) {
        // Polls once per frame. For an id that never gets signed in, this goes on until a newer
        // call cancels the token.
        co_await NextFrame(token);
    }
    co_await firebaseWrapper.Database().SetRawJsonValueAsync("Users", user.plxId, JsonExtensions::ToJson(user));
    // The database write takes no token, so a newer call cannot recall one already sent; it only
    // makes this task end as cancelled.
    token.ThrowIfCancelled();
}

Task<bool> FirebaseUserHelper::TryAuth(CancellationToken token) {
    if (co_await WaitUntilNot(firebaseWrapper.Status(), FirebaseStatus::Waiting, token) == FirebaseStatus::Error) {
        co_return false;
    }
    if (firebaseWrapper.Auth().CheckSignedIn(userId)) {
        co_return true;
    }
    try {
        if (co_await GetToken(token)) {
            const BackendUser user = co_await firebaseWrapper.Auth().SignInWithToken(firebaseToken, token);
            if (user.id == userId) {
                co_return true;
            }
            // A token that signs in another user is dropped, so that the next attempt requests a
            // new one.
            firebaseToken.clear();
        }
    } catch (const std::exception&) {
        // Other failures, such as a lost connection, keep the token for the next attempt.
        if (ServiceError::Is(std::current_exception(), ServiceErrorCode::InvalidToken)) {
            firebaseToken.clear();
        }
    }
    co_return false;
}

Task<bool> FirebaseUserHelper::GetToken(CancellationToken token) {
    if (!firebaseToken.empty()) {
        co_return true;
    }
    const auto reply = co_await firebaseWrapper.Functions().CallFunction("getNyraToken", {{"uid", userId}}, token);
    std::optional<std::string> given = reply ? ReadToken(*reply) : std::nullopt;
    if (!given) {
        co_return false;
    }
    firebaseToken = *std::move(given);
    co_return true;
}

std::optional<std::string> FirebaseUserHelper::ReadToken(const Json& reply) {
    std::string given = TextOf(reply, "token");
    const std::string error = TextOf(reply, "error");
    // An error outweighs a token: "abc" with the error "expired" is refused, and "abc" with an
    // empty or null error is accepted.
    if (!error.empty() || given.empty()) {
        PelvantoLogger::LogWarning("getNyraToken Error: " + (error.empty() ? "empty token" : error));
        return std::nullopt;
    }
    return given;
}

} // namespace Com::Pelvanto::Nyra::Backend
