#include "platform/local/backend/LocalBackend.h"

#include "platform/services/ServiceError.h"

namespace Platform {

namespace {

constexpr const char* SessionFact = "backendUser";
constexpr size_t UserIdLength = 28;

} // namespace

LocalBackend::LocalBackend(StandInContext& context)
    : StandIn(context, ServiceNames::Backend), credentials(database, name) {}

std::string LocalBackend::MintToken(const std::string& userId) {
    return context.IssueToken(name, userId);
}

Task<BackendAvailability> LocalBackend::CheckDependencies() {
    Record("CheckDependencies");
    try {
        co_await switchboard.ReachLocally(name);
    } catch (const ServiceError& error) {
        if (error.Code() == ServiceErrorCode::Unavailable) {
            co_return BackendAvailability::UnavailableOther;
        }
        throw;
    }
    co_return BackendAvailability::Available;
}

std::optional<BackendUser> LocalBackend::CurrentUser() const {
    const std::string id = database.Fact(SessionFact);
    return id.empty() ? std::nullopt : std::optional(BackendUser{id});
}

Task<BackendUser> LocalBackend::SignInWithCustomToken(std::string token) {
    co_await Request("SignInWithCustomToken");
    co_return StartSession(context.Redeem(name, token));
}

Task<BackendUser> LocalBackend::SignInWithEmail(std::string email, std::string password) {
    co_await Request("SignInWithEmail");
    co_return StartSession(credentials.Verify(email, password));
}

Task<BackendUser> LocalBackend::CreateUserWithEmail(std::string email, std::string password) {
    co_await Request("CreateUserWithEmail");
    const std::string id = database.NewId(UserIdLength);
    credentials.Register(email, password, id);
    co_return StartSession(id);
}

Task<> LocalBackend::SetRawJson(std::string path, std::string key, std::string json) {
    const Json value = Json::parse(json, nullptr, false);
    const auto sender = CurrentUser();
    co_await Request("SetRawJson", {{"path", path}, {"key", key}, {"value", value.is_discarded() ? Json() : value}});
    if (!sender || sender->id != key) {
        throw ServiceError(ServiceErrorCode::PermissionDenied, "A user may write only their own record");
    }
    if (value.is_discarded()) {
        throw ServiceError(ServiceErrorCode::InvalidArgument, "The record is not JSON");
    }
    database.Run("REPLACE INTO records VALUES (?, ?, ?)", {path, key, json});
}

BackendUser LocalBackend::StartSession(const std::string& userId) {
    database.SetFact(SessionFact, userId);
    return {userId};
}

} // namespace Platform
