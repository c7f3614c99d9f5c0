#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/services/backend/IBackendAuth.h"

namespace Com::Pelvanto::Nyra::Backend {

enum class FirebaseAuthStatus { Waiting, Authenticated, Failed };

/// Signs in to the mobile backend. The sign-ins throw what ended them; they look at their token only after the reply.
class FirebaseAuthWrapper final : public Owner {
public:
    explicit FirebaseAuthWrapper(IBackendAuth& firebaseAuth) : firebaseAuth(firebaseAuth) {}

    void SetFirebaseReady(bool ready) { isFirebaseReady = ready; }

    /// The outcome of the last sign-in, whichever user it was for.
    const Observable<FirebaseAuthStatus>& AuthStatus() const { return authStatus; }

    std::optional<BackendUser> User() const;

    /// Accepts an existing session, if it is valid and belongs to `userId`.
    bool CheckSignedIn(const std::string& userId);

    Task<BackendUser> SignInWithToken(std::string token, CancellationToken cancellationToken);
    Task<BackendUser> SignInWithEmail(std::string email, std::string password, CancellationToken cancellationToken);
    Task<BackendUser> CreateUserWithEmail(std::string email, std::string password, CancellationToken cancellationToken);

private:
    Task<BackendUser> Follow(Task<BackendUser> signIn, CancellationToken cancellationToken);

    IBackendAuth& firebaseAuth;
    Observable<FirebaseAuthStatus> authStatus{FirebaseAuthStatus::Waiting};
    bool isFirebaseReady = false;
};

} // namespace Com::Pelvanto::Nyra::Backend
