#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/social/IFacebook.h"

namespace Platform {

class LocalAccounts;

/// A Facebook with two made-up users. The second already has a player account, so that logging in as that one leads to
/// the choice between two accounts.
class LocalFacebook final : public IFacebook, public StandIn {
public:
    LocalFacebook(StandInContext& context, LocalAccounts& accounts);

    Task<> Start() override;
    bool IsStarted() const override { return isStarted; }
    const Subject<bool>& OnGameShown() const override { return gameShown; }
    void ActivateApp() override { Record("ActivateApp"); }
    Task<> LogIn(std::vector<std::string> readPermissions) override;
    void LogOut() override;
    std::optional<std::string> AccessToken() const override { return accessToken; }
    Task<Json> Get(std::string query) override;

private:
    void SetUser(const std::string& id);

    Subject<bool> gameShown;
    std::optional<std::string> accessToken;
    bool isStarted = false;
};

} // namespace Platform
