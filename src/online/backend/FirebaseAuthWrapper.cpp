/*
 * Signs users in to Firebase by token or email and mirrors the outcome in authStatus. The sign-in
 * methods start their request and hand its task to Follow, which sets the status and passes on the
 * user or the exception.
 */
#include "online/backend/FirebaseAuthWrapper.h"

namespace Com::Pelvanto::Nyra::Backend {

std::optional<BackendUser> FirebaseAuthWrapper::User() const {
    return isFirebaseReady ? firebaseAuth.CurrentUser() : std::nullopt;
}

bool FirebaseAuthWrapper::CheckSignedIn(const std::string& userId) {
    const auto user = User();
    // A session of another user counts as not signed in, and authStatus is then left as it was.
    const bool signedIn = user && user->isValid && user->id == userId;
    if (signedIn) {
        authStatus.Set(FirebaseAuthStatus::Authenticated);
    }
    return signedIn;
}

Task<BackendUser> FirebaseAuthWrapper::SignInWithToken(std::string token, CancellationToken cancellationToken) {
    return Follow(firebaseAuth.SignInWithCustomToken(std::move(token)), std::move(cancellationToken));
}

Task<BackendUser> FirebaseAuthWrapper::SignInWithEmail(std::string email, std::string password,
                                                       CancellationToken cancellationToken) {
    return Follow(firebaseAuth.SignInWithEmail(std::move(email), std::move(password)), std::move(cancellationToken));
}

Task<BackendUser> FirebaseAuthWrapper::CreateUserWithEmail(std::string email, std::string password,
                                                           CancellationToken cancellationToken) {
    return Follow(firebaseAuth.CreateUserWithEmail(std::move(email), std::move(password)),
                  std::move(cancellationToken));
}

Task<BackendUser> FirebaseAuthWrapper::Follow(Task<BackendUser> signIn, CancellationToken cancellationToken) {
    try {
        BackendUser user = co_await signIn;
        // The request itself never gets the token, so cancellation takes effect only once it has
        // finished. The exception thrown here lands in the catch below, so a cancelled sign-in
        // also ends as Failed.
        cancellationToken.ThrowIfCancelled();
        authStatus.Set(FirebaseAuthStatus::Authenticated);
        co_return user;
    } catch (...) {
        authStatus.Set(FirebaseAuthStatus::Failed);
        throw;
    }
}

} // namespace Com::Pelvanto::Nyra::Backend
