#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

#include <optional>
#include <string>

namespace Revizidur::SocialServices {

enum class SocialAuthStatus { Waiting, Authenticated, Failed };

/// What proves the player's identity on the platform to the player-account service. Never log it.
struct AuthModel {
    std::string authCode;
    std::string displayName;

    /// For a platform that signs an identity instead of issuing a code; empty with Play Games.
    std::string signature;
    std::string teamPlayerId;
    std::string publicKeyURL;
    std::string salt;
    std::uint64_t timestamp = 0;
};

/// The platform's own game services: its player, and that player's achievements.
class ISocialServices {
public:
    virtual ~ISocialServices() = default;

    /// Notifies at every answer to a sign-in, even the same one again.
    virtual const Observable<SocialAuthStatus>& AuthStatus() const = 0;

    /// Throws unless Authenticated.
    virtual std::string DisplayName() const = 0;

    /// Never throws: a sign-in that was refused or cancelled yields Failed.
    virtual Task<SocialAuthStatus> Authenticate(CancellationToken cancellationToken = {}) = 0;

    /// `progress` is in percent. Dropped unless Authenticated.
    virtual void ReportAchievement(const std::string& achievementId, float progress) = 0;

    /// Does nothing unless Authenticated.
    virtual void OpenAchievements() = 0;

    virtual void ResetAllAchievements() = 0;

    /// That of the last sign-in that succeeded.
    virtual std::optional<AuthModel> GetAuthModel() const = 0;
};

/// Whether that much progress completes an achievement, allowing for rounding.
constexpr bool IsComplete(float progress) {
    constexpr float Whole = 100;
    constexpr float Tolerance = Whole * 1e-6F;
    return Whole - progress < Tolerance;
}

} // namespace Revizidur::SocialServices
