#include "platform/local/games/LocalAccounts.h"

#include "platform/services/ServiceError.h"

namespace Platform {

namespace {

constexpr const char* SessionFact = "playerSession";
constexpr size_t PlayerIdLength = 28;

std::string KeyOf(IdentityProvider provider) {
    return std::string(EnumName(provider));
}

} // namespace

LocalAccounts::LocalAccounts(StandInContext& context)
    : StandIn(context, ServiceNames::Accounts), credentials(database, name) {}

void LocalAccounts::Seed(IdentityProvider provider, const std::string& identity) {
    const std::string fact = fmt::format("seeded {} {}", provider, identity);
    if (database.Fact(fact).empty()) {
        Attach(provider, identity, NewPlayerId());
        database.SetFact(fact, "yes");
    }
}

std::string LocalAccounts::SignedInId() const {
    if (playerId.empty()) {
        throw ServiceError(ServiceErrorCode::Unauthenticated, "No player is signed in");
    }
    return playerId;
}

std::string LocalAccounts::NameOf(const std::string& id) {
    const auto stored = database.FindText("SELECT name FROM players WHERE id = ?", {id});
    return stored ? *stored : Rename(id, "Guest");
}

std::optional<PlayerAccount> LocalAccounts::Player() const {
    if (playerId.empty()) {
        return std::nullopt;
    }
    return PlayerAccount{playerId, IdentityOf(IdentityProvider::Facebook, playerId),
                         IdentityOf(IdentityProvider::PlayGames, playerId)};
}

bool LocalAccounts::HasSessionToken() const {
    return !database.Fact(SessionFact).empty();
}

Task<> LocalAccounts::SignInAnonymously() {
    co_await Request("SignInAnonymously");
    StartSession(HasSessionToken() ? database.Fact(SessionFact) : NewPlayerId());
}

Task<> LocalAccounts::SignInWithPassword(std::string username, std::string password) {
    co_await Request("SignInWithPassword");
    StartSession(credentials.Verify(username, password));
}

Task<> LocalAccounts::SignUpWithPassword(std::string username, std::string password) {
    co_await Request("SignUpWithPassword");
    const std::string id = NewPlayerId();
    credentials.Register(username, password, id);
    StartSession(id);
}

Task<> LocalAccounts::SignInWith(IdentityProvider provider, std::string proof) {
    co_await Request("SignInWith", {{"provider", KeyOf(provider)}});
    const std::string identity = context.Redeem(KeyOf(provider), proof);
    if (!HolderOf(provider, identity)) {
        Attach(provider, identity, NewPlayerId());
    }
    StartSession(*HolderOf(provider, identity));
}

Task<> LocalAccounts::Link(IdentityProvider provider, std::string proof, bool force) {
    co_await Request("Link", {{"provider", KeyOf(provider)}, {"force", force}});
    const std::string id = SignedInId();
    const std::string identity = context.Redeem(KeyOf(provider), proof);
    if (!force && HolderOf(provider, identity).value_or(id) != id) {
        throw ServiceError(ServiceErrorCode::AccountAlreadyLinked, "Another account holds that identity");
    }
    Attach(provider, identity, id);
}

Task<> LocalAccounts::Unlink(IdentityProvider provider) {
    co_await Request("Unlink", {{"provider", KeyOf(provider)}});
    if (IdentityOf(provider, SignedInId()).empty()) {
        throw ServiceError(ServiceErrorCode::NotFound, "The account has no such identity");
    }
    database.Run("DELETE FROM identities WHERE provider = ? AND player = ?", {KeyOf(provider), playerId});
}

void LocalAccounts::SignOut(bool clearCredentials) {
    Record("SignOut", {{"clearCredentials", clearCredentials}});
    playerId.clear();
    if (clearCredentials) {
        database.SetFact(SessionFact, "");
    }
}

Task<std::string> LocalAccounts::GetPlayerName() {
    co_await Request("GetPlayerName");
    co_return NameOf(SignedInId());
}

Task<> LocalAccounts::UpdatePlayerName(std::string playerName) {
    co_await Request("UpdatePlayerName", {{"name", playerName}});
    if (playerName.empty() || playerName.contains(' ')) {
        throw ServiceError(ServiceErrorCode::InvalidArgument, "A player's name cannot be empty or hold spaces");
    }
    Rename(SignedInId(), playerName);
}

std::string LocalAccounts::NewPlayerId() {
    return database.NewId(PlayerIdLength);
}

std::optional<std::string> LocalAccounts::HolderOf(IdentityProvider provider, const std::string& identity) const {
    return database.FindText("SELECT player FROM identities WHERE provider = ? AND id = ?",
                             {KeyOf(provider), identity});
}

std::string LocalAccounts::IdentityOf(IdentityProvider provider, const std::string& id) const {
    return database.FindText("SELECT id FROM identities WHERE provider = ? AND player = ?", {KeyOf(provider), id})
        .value_or("");
}

void LocalAccounts::Attach(IdentityProvider provider, const std::string& identity, const std::string& id) {
    // The table's two keys make this take the identity from its holder, and drop the account's earlier one.
    database.Run("REPLACE INTO identities VALUES (?, ?, ?)", {KeyOf(provider), identity, id});
}

std::string LocalAccounts::Rename(const std::string& id, const std::string& playerName) {
    const std::string tagged = fmt::format("{}#{:04}", playerName, std::stoi(database.NewId(3), nullptr, 16));
    database.Run("REPLACE INTO players VALUES (?, ?)", {id, tagged});
    return tagged;
}

void LocalAccounts::StartSession(const std::string& id) {
    database.SetFact(SessionFact, id);
    playerId = id;
}

} // namespace Platform
