#pragma once

#include "online/account/IPlxAuthController.h"
#include "platform/async/Cancellation.h"

namespace Platform {
class IDeviceInfo;
}

namespace Revizidur::Plx::Leaderboard {
class IPlxLeaderboardController;
}

namespace Revizidur::NotificationSystem {
class INotificationManager;
class IPushNotificationController;
} // namespace Revizidur::NotificationSystem

namespace Com::Pelvanto::TenjinWrapperSystem {
class TenjinWrapper;
}

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}

namespace Com::Pelvanto::Nyra::Backend {
class FirebaseUserHelper;
}

namespace Com::Pelvanto::Nyra::LiveSystem {

/// Keeps the player signed in, and tells every other service who the player is. From the moment it is made it tries,
/// with back-off, both to sign in to the player account and to sign in to Play Games.
class PlxManager final : public Owner {
public:
    PlxManager(Revizidur::Plx::Auth::IPlxAuthController& plxAuthController,
               Revizidur::Plx::Leaderboard::IPlxLeaderboardController& plxLeaderboardController,
               Revizidur::SocialServices::ISocialServices& socialServices,
               Revizidur::FacebookWrapper::IFacebookWrapper& facebookWrapper,
               Revizidur::NotificationSystem::INotificationManager& notificationManager,
               AnalyticsSystem::AnalyticsManager& analyticsManager, Backend::FirebaseUserHelper& firebaseUserHelper,
               TenjinWrapperSystem::TenjinWrapper& tenjinWrapper, IDeviceInfo& device);

    /// True once a saved session has been restored, or the sign-in chain has ended either way.
    const Observable<bool>& IsInitialized() const { return isInitialized; }

    /// Whether the account carries that identity and the device is logged in to its provider.
    bool IsFacebookLoggedIn() const;
    bool IsSocialServicesLoggedIn() const;

    /// Starts the account's sign-in over, for when a change of account has left nobody signed in.
    void InternetCheck();

    /// Hands the player's id, or the device's while nobody is signed in, to the other services.
    void SetUserIds();

    /// Names the account after its Facebook identity, or else its Play Games one. Never throws.
    Task<> SetPlayerName(CancellationToken cancellationToken = {});

    /// Takes the Play Games identity for the account that is signed in. Never throws.
    Task<> ForeRelink();

private:
    Task<bool> SocialServiceSignIn(CancellationToken token);
    Task<bool> CheckSignIn(CancellationToken token);
    Task<> ResumeSession(CancellationToken token);
    Task<Revizidur::Plx::Auth::Failure> SignIn(CancellationToken token);
    Task<> SetUpPlayer(CancellationToken token);
    Task<> SetUserAliases();
    Task<> SetPushIdentity(std::string aliasLabel, std::string id, std::string nameKey, std::string name);

    Revizidur::Plx::Auth::IPlxAuthController& plxAuthController;
    Revizidur::Plx::Leaderboard::IPlxLeaderboardController& plxLeaderboardController;
    Revizidur::SocialServices::ISocialServices& socialServices;
    Revizidur::FacebookWrapper::IFacebookWrapper& facebookWrapper;
    Revizidur::NotificationSystem::IPushNotificationController& push;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
    Backend::FirebaseUserHelper& firebaseUserHelper;
    TenjinWrapperSystem::TenjinWrapper& tenjinWrapper;
    IDeviceInfo& device;
    Observable<bool> isInitialized;
    CancellationSource connectionCts;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
