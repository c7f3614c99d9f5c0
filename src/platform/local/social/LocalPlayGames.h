#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/social/IPlayGames.h"

namespace Platform {

/// A Play Games with one made-up player, who has the catalog's achievements to win.
class LocalPlayGames final : public IPlayGames, public StandIn {
public:
    explicit LocalPlayGames(StandInContext& context) : StandIn(context, ServiceNames::PlayGames) {}

    void Activate() override { Record("Activate"); }
    Task<> SignIn() override;
    Task<std::string> RequestServerAccess(bool forceRefresh) override;
    std::string DisplayName() const override;
    Task<std::vector<AchievementState>> LoadAchievements() override;
    Task<> UnlockAchievement(std::string id) override;
    Task<> IncrementAchievement(std::string id, int steps) override;
    void ShowAchievements() override;

private:
    Task<> RequestAsPlayer(std::string call, Json args = Json::object());
    Task<> ListAchievements();
    int StepsOf(const std::string& id) const;
    // Throws NotFound for an id that the catalog does not list.
    void Advance(const std::string& id, int steps);

    bool isSignedIn = false;
};

} // namespace Platform
