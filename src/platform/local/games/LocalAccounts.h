#pragma once

#include "platform/local/Credentials.h"
#include "platform/local/StandIn.h"
#include "platform/services/games/IAccounts.h"

namespace Platform {

/// Player accounts. A proof of identity is a token that the provider's stand-in issued under the provider's name.
class LocalAccounts final : public IAccounts, public StandIn {
public:
    explicit LocalAccounts(StandInContext& context);

    /// Gives an identity an account, as if its owner had played on another device. Does so once for each identity.
    void Seed(IdentityProvider provider, const std::string& identity);

    /// The id of the player who is signed in. Throws Unauthenticated.
    std::string SignedInId() const;

    /// The name of any player, who is given one if need be.
    std::string NameOf(const std::string& id);

    std::optional<PlayerAccount> Player() const override;
    bool HasSessionToken() const override;
    Task<> SignInAnonymously() override;
    Task<> SignInWithPassword(std::string username, std::string password) override;
    Task<> SignUpWithPassword(std::string username, std::string password) override;
    Task<> SignInWith(IdentityProvider provider, std::string proof) override;
    Task<> Link(IdentityProvider provider, std::string proof, bool force) override;
    Task<> Unlink(IdentityProvider provider) override;
    void SignOut(bool clearCredentials) override;
    Task<std::string> GetPlayerName() override;
    Task<> UpdatePlayerName(std::string playerName) override;

private:
    std::string NewPlayerId();
    std::optional<std::string> HolderOf(IdentityProvider provider, const std::string& identity) const;
    std::string IdentityOf(IdentityProvider provider, const std::string& id) const;
    void Attach(IdentityProvider provider, const std::string& identity, const std::string& id);
    std::string Rename(const std::string& id, const std::string& playerName);
    void StartSession(const std::string& id);

    Credentials credentials;
    std::string playerId;
};

} // namespace Platform
