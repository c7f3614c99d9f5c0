/*
 * Signs the player in to Play Games and reports achievements there. Authenticate gathers a server
 * code and a display name as proof and gives it, or nothing, to ProcessAuthentication, which sets
 * the status that DisplayName, ReportAchievement and OpenAchievements check first. Reports run
 * without being awaited and take turns under a lock.
 */
#include "online/social/SocialServices.h"

#include "core/util/PelvantoLogger.h"
#include "platform/math/Math.h"
#include "platform/services/ServiceError.h"
#include "platform/services/social/IPlayGames.h"

namespace Revizidur::SocialServices::Android {

std::string SocialServices::DisplayName() const {
    if (!IsAuthenticated()) {
        throw std::runtime_error("Not Authenticated");
    }
    return playGames.DisplayName();
}

Task<SocialAuthStatus> SocialServices::Authenticate(CancellationToken cancellationToken) {
    std::optional<AuthModel> proof;
    try {
        playGames.Activate();
        co_await playGames.SignIn();
        cancellationToken.ThrowIfCancelled();
        const std::string code = co_await playGames.RequestServerAccess(true);
        // Set last, so an exception from a step above leaves proof empty and the sign-in ends as
        // Failed.
        proof = AuthModel{.authCode = code, .displayName = playGames.DisplayName()};
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
    }
    ProcessAuthentication(std::move(proof));
    co_return AuthStatus().Value();
}

void SocialServices::ReportAchievement(const std::string& achievementId, float progress) {
    if (IsAuthenticated()) {
        // Report takes the id by value because the coroutine may still be running after the
        // caller's string is gone.
        Report(achievementId, progress).Forget();
    }
}

void SocialServices::OpenAchievements() {
    if (IsAuthenticated()) {
        playGames.ShowAchievements();
    }
}

Task<> SocialServices::Report(std::string achievementId, float progress) {
    // One at a time: two reports that read the same progress would both add the difference.
    const Finally turn = co_await reporting.Acquire();
    try {
        const std::vector<AchievementState> states = co_await playGames.LoadAchievements();
        const auto found = std::ranges::find(states, achievementId, &AchievementState::id);
        // An id missing from the list is treated as a default state, not as an error.
        const AchievementState state = found == states.end() ? AchievementState() : *found;
        if (state.completed) {
            co_return;
        }
        if (IsComplete(progress)) {
            co_await playGames.UnlockAchievement(achievementId);
        } else if (const int steps = ToInt(progress - state.percentCompleted); steps > 0) {
            // Increments add to what Play Games already holds, so the difference is sent: 40
            // percent reported over 25 held gives 15 steps. A difference of zero or less sends
            // nothing, so progress does not go back.
            co_await playGames.IncrementAchievement(achievementId, steps);
        }
    } catch (const ServiceError& error) {
        PelvantoLogger::LogWarning(error.what());
    }
}

} // namespace Revizidur::SocialServices::Android
