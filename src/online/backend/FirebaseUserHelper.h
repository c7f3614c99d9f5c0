#pragma once

#include "online/backend/FirebaseDbUser.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

#include <optional>

namespace Com::Pelvanto::Nyra::Backend {

class FirebaseWrapper;

/// Signs the mobile backend in under the player's id, and keeps the player's record there.
class FirebaseUserHelper final : public Owner {
public:
    explicit FirebaseUserHelper(FirebaseWrapper& firebaseWrapper) : firebaseWrapper(firebaseWrapper) {}

    /// Keeps trying in the background, until it succeeds or is called again. An empty id starts nothing.
    void Auth(const std::string& id);

    /// Writes the record once the backend's session is that of its `plxId`. Throws when the write fails, or when a
    /// later one supersedes it.
    Task<> InsertOrUpdateUser(FirebaseDbUser user);

    /// The token in a reply of "getNyraToken"; nothing, and a warning, when it reports an error or has no token.
    /// Throws when the reply lacks either member or holds one of the wrong kind.
    static std::optional<std::string> ReadToken(const Json& reply);

private:
    Task<bool> TryAuth(CancellationToken token);
    Task<bool> GetToken(CancellationToken token);

    FirebaseWrapper& firebaseWrapper;
    CancellationSource firebaseAuthCts;
    CancellationSource firebaseDbCts;
    std::string userId;
    /// Good only for `userId`, and kept until the backend refuses it.
    std::string firebaseToken;
};

} // namespace Com::Pelvanto::Nyra::Backend
