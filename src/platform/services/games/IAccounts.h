#pragma once

#include "platform/async/Enum.h"
#include "platform/async/Task.h"

#include <optional>
#include <string>

namespace Platform {

enum class IdentityProvider { Facebook, PlayGames };
NYRA_ENUM(IdentityProvider, Facebook, PlayGames)

/// A player account and the identities linked to it; one that is not linked is empty.
struct PlayerAccount {
    std::string id;
    std::string facebookId;
    std::string playGamesId;
};

/// Player accounts on the game-services backend. The tasks throw ServiceError.
class IAccounts {
public:
    virtual ~IAccounts() = default;

    /// The player who is signed in, if any. Nobody is at the start of a run.
    virtual std::optional<PlayerAccount> Player() const = 0;

    /// Whether this device holds a session that SignInAnonymously would resume.
    virtual bool HasSessionToken() const = 0;

    /// Resumes the stored session, or else makes a new account.
    virtual Task<> SignInAnonymously() = 0;

    virtual Task<> SignInWithPassword(std::string username, std::string password) = 0;
    virtual Task<> SignUpWithPassword(std::string username, std::string password) = 0;

    /// Signs in to the account that holds the identity which `proof` (an access token or code) stands for, or to a
    /// new one.
    virtual Task<> SignInWith(IdentityProvider provider, std::string proof) = 0;

    /// Fails with AccountAlreadyLinked when another account holds the identity, unless `force` takes it over.
    virtual Task<> Link(IdentityProvider provider, std::string proof, bool force) = 0;

    virtual Task<> Unlink(IdentityProvider provider) = 0;
    virtual void SignOut(bool clearCredentials) = 0;

    /// The name with the "#" and digits that the backend appends. A player without one is given one.
    virtual Task<std::string> GetPlayerName() = 0;

    /// The name may hold no spaces.
    virtual Task<> UpdatePlayerName(std::string name) = 0;
};

} // namespace Platform
