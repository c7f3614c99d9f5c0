#pragma once

#include "online/social/BaseSocialServices.h"
#include "platform/async/AsyncLock.h"

namespace Platform {
class IPlayGames;
}

namespace Revizidur::SocialServices::Android {

/// The game services of Google Play Games.
class SocialServices final : public BaseSocialServices {
public:
    explicit SocialServices(IPlayGames& playGames) : playGames(playGames) {}

    std::string DisplayName() const override;
    Task<SocialAuthStatus> Authenticate(CancellationToken cancellationToken) override;
    void ReportAchievement(const std::string& achievementId, float progress) override;
    void OpenAchievements() override;

    /// Play Games lets no game take an achievement back.
    void ResetAllAchievements() override {}

private:
    Task<> Report(std::string achievementId, float progress);

    IPlayGames& playGames;
    AsyncLock reporting;
};

} // namespace Revizidur::SocialServices::Android
