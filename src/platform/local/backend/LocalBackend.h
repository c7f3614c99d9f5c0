#pragma once

#include "platform/local/Credentials.h"
#include "platform/local/StandIn.h"
#include "platform/services/backend/IBackend.h"
#include "platform/services/backend/IBackendAuth.h"
#include "platform/services/backend/IRealtimeDatabase.h"

namespace Platform {

/// The mobile backend with its sign-in and its database, in which a user may write only the record under their own id.
class LocalBackend final : public IBackend, public IBackendAuth, public IRealtimeDatabase, public StandIn {
public:
    explicit LocalBackend(StandInContext& context);

    /// For server-side code, which must first make sure that the caller is that user.
    std::string MintToken(const std::string& userId);

    Task<BackendAvailability> CheckDependencies() override;
    std::string ProjectId() const override { return "local-stand-in"; }

    std::optional<BackendUser> CurrentUser() const override;
    Task<BackendUser> SignInWithCustomToken(std::string token) override;
    Task<BackendUser> SignInWithEmail(std::string email, std::string password) override;
    Task<BackendUser> CreateUserWithEmail(std::string email, std::string password) override;

    Task<> SetRawJson(std::string path, std::string key, std::string json) override;

private:
    BackendUser StartSession(const std::string& userId);

    Credentials credentials;
};

} // namespace Platform
