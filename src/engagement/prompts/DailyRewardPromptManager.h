/*
 * Decides whether to open the daily reward popup, from what the player has collected and how far
 * the story has come.
 */
#pragma once

#include "economy/daily/DailyRewardManager.h"
#include "engagement/prompts/StoryPosition.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Offers the day's reward, once a run.
class DailyRewardPromptManager final : public Owner {
public:
    DailyRewardPromptManager(Economy::DailyRewardManager& dailyRewardManager,
                             const LevelSystem::ILevelSystemController& levelSystemController)
        : dailyRewardManager(dailyRewardManager), levelSystemController(levelSystemController) {}

    Task<bool> ShowDailyPopup();

private:
    // In the introductory episode one finished level is needed: lastLevel 0 gives false, 1 gives
    // true.
    bool IsOffered() const;

    Economy::DailyRewardManager& dailyRewardManager;
    const LevelSystem::ILevelSystemController& levelSystemController;
    // Not saved, so a new run may offer again.
    bool allowDaily = true;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
