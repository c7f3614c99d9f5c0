#pragma once

#include "platform/async/Task.h"

#include <string>
#include <vector>

namespace Platform {

struct AchievementState {
    std::string id;
    bool completed = false;
    float percentCompleted = 0;
};

/// Play Games: the device's player and that player's achievements. The tasks throw ServiceError.
class IPlayGames {
public:
    virtual ~IPlayGames() = default;

    virtual void Activate() = 0;

    /// Signs the device's player in without asking.
    virtual Task<> SignIn() = 0;

    /// Yields a code with which another backend can identify the player. Never log it.
    virtual Task<std::string> RequestServerAccess(bool forceRefresh) = 0;

    virtual std::string DisplayName() const = 0;
    virtual Task<std::vector<AchievementState>> LoadAchievements() = 0;
    virtual Task<> UnlockAchievement(std::string id) = 0;
    virtual Task<> IncrementAchievement(std::string id, int steps) = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace Platform
