#pragma once

#include "online/account/IPlxAuthController.h"
#include "platform/async/Cancellation.h"

namespace Revizidur::Plx::Core {
class IPlxCoreController;
}

namespace Revizidur::Plx::Auth {

/// Runs each flow of the player account inside the wrapper of its kind, which waits for the core, supersedes the
/// running flow of that kind and turns a failure into a value. A superseded flow finishes its request before it fails.
class PlxAuthController final : public IPlxAuthController, public Owner {
public:
    PlxAuthController(Core::IPlxCoreController& plxCoreController, IAccounts& accounts)
        : plxCoreController(plxCoreController), accounts(accounts) {}

    const Observable<PlxAuthStatus>& AuthStatus() const override { return authStatus; }
    std::optional<std::string> PlayerId() const override;
    std::optional<PlayerAccount> PlayerInfo() const override { return accounts.Player(); }
    Task<> SetDisplayName(std::string playerName) override;
    Task<std::string> GetDisplayName() override;

    Task<Failure> SignInCachedUserAsync() override;
    Task<Failure> SignInAnonymously() override;
    Task<Failure> SignInWithUsernamePassword(std::string username, std::string password) override;
    Task<Failure> SignUpWithUsernamePassword(std::string username, std::string password) override;
    void SignOut(bool clearCredentials) override { accounts.SignOut(clearCredentials); }

    Task<Failure> SignInWithFacebookAsync(FacebookWrapper::IFacebookWrapper& facebookWrapper) override;
    Task<Failure> LinkWithFacebookAsync(FacebookWrapper::IFacebookWrapper& facebookWrapper, bool forceLink) override;
    Task<Failure> UnlinkWithFacebookAsync() override;
    Task<Failure> SignInWithSocialServices(SocialServices::ISocialServices& socialServices) override;
    Task<Failure> LinkWithSocialServices(SocialServices::ISocialServices& socialServices, bool forceLink) override;

private:
    using Flow = std::function<Task<>(CancellationToken)>;

    Task<Failure> SignInCoreWrapper(Flow customMethod);
    Task<Failure> LinkCoreWrapper(Flow customMethod);
    Task<Failure> UnlinkCoreWrapper(Flow customMethod);
    Task<> AwaitCoreInitialization();
    void ProcessAuthentication(bool success);

    /// Each waits for its provider and yields the proof of the player's identity there.
    Task<std::string> FacebookProof(FacebookWrapper::IFacebookWrapper& facebookWrapper);
    Task<std::string> SocialServicesProof(SocialServices::ISocialServices& socialServices);

    Task<> SignInWith(IdentityProvider provider, Task<std::string> proof, CancellationToken token);
    Task<> Link(IdentityProvider provider, Task<std::string> proof, bool forceLink, CancellationToken token);

    Core::IPlxCoreController& plxCoreController;
    IAccounts& accounts;
    Observable<PlxAuthStatus> authStatus{PlxAuthStatus::Waiting};
    CancellationSource signInCts;
    CancellationSource linkCts;
    CancellationSource unlinkCts;
    CancellationSource coreInitializationCts;
    CancellationSource facebookInitializationCts;
    CancellationSource socialInitializationCts;
};

} // namespace Revizidur::Plx::Auth
