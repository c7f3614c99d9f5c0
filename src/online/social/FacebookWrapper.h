/*
 * Implements the Facebook interface over a platform object. One observable status tells how far
 * the start has come, while the login state is not stored but worked out from the access token at
 * each call.
 */
#pragma once

#include "online/social/IFacebookWrapper.h"

namespace Platform {
class IFacebook;
}

namespace Revizidur::FacebookWrapper {

/// Starts Facebook once, and stops the game's time while Facebook's own screens cover it.
class FacebookWrapper final : public IFacebookWrapper, public Owner {
public:
    explicit FacebookWrapper(IFacebook& facebook);

    const Observable<FacebookInitializeStatus>& InitializeStatus() const override { return initializeStatus; }
    bool IsLoggedIn() const override { return GetAccessToken().has_value(); }
    Task<FacebookInitializeStatus> AwaitFacebookInitialization(CancellationToken cancellationToken) override;
    Task<std::optional<std::string>> FacebookLogInAsync() override;
    void FacebookLogOut() override;
    std::optional<std::string> GetAccessToken() const override;
    Task<std::optional<std::string>> GetDisplayName() override { return ReadProfile("name"); }
    Task<std::optional<std::string>> GetEmail() override { return ReadProfile("email"); }

private:
    // Launched by the constructor; hands its result to CompleteInitialization.
    Task<> Start();
    void CompleteInitialization(bool success);
    Task<std::optional<std::string>> ReadProfile(std::string field);

    // Held by reference and not owned, so it must outlive the wrapper.
    IFacebook& facebook;
    // CompleteInitialization moves this on to Initialized or Failed, which releases the log-ins
    // waiting in FacebookLogInAsync.
    Observable<FacebookInitializeStatus> initializeStatus{FacebookInitializeStatus::Waiting};
};

} // namespace Revizidur::FacebookWrapper
