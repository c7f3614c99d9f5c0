#pragma once

#include "online/social/ISocialServices.h"

namespace Revizidur::SocialServices {

/// The sign-in state that the game services of every platform keep.
class BaseSocialServices : public ISocialServices, public Owner {
public:
    const Observable<SocialAuthStatus>& AuthStatus() const override { return authStatus; }
    std::optional<AuthModel> GetAuthModel() const override { return authModel; }

protected:
    bool IsAuthenticated() const { return authStatus.Value() == SocialAuthStatus::Authenticated; }

    /// Takes the proof of a sign-in that succeeded, or nothing for one that did not.
    void ProcessAuthentication(std::optional<AuthModel> proof) {
        const bool success = proof.has_value();
        if (success) {
            authModel = std::move(proof);
        }
        authStatus.SetAndNotify(success ? SocialAuthStatus::Authenticated : SocialAuthStatus::Failed);
    }

private:
    Observable<SocialAuthStatus> authStatus{SocialAuthStatus::Waiting};
    std::optional<AuthModel> authModel;
};

} // namespace Revizidur::SocialServices
