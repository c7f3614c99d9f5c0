/*
 * Sets up the recurring prompt for the social pages with its popup, its own saved date and a rest
 * of 72 hours, which is three days. It may start at story 1, episode 1, and does not wait for
 * SettledIn.
 */
#pragma once

#include "core/config/PreferencesConstants.h"
#include "engagement/prompts/RecurringPrompt.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Invites the player to the game's social pages.
class FollowUsPromptManager final : public RecurringPrompt {
public:
    FollowUsPromptManager(Revizidur::PopupSystem::IPopupController& popupController,
                          const LevelSystem::ILevelSystemController& levelSystemController)
        : RecurringPrompt(popupController, levelSystemController,
                          {.popupKey = PopupSystem::PopupConstants::FollowUsPopup,
                           .from = {1, 1},
                           .nextDate = {Util::Constants::PreferencesConstants::LastFollowUsPromptDatePrefs},
                           .rest = TimeSpan::FromHours(72)}) {
        // Unlike the login prompt, this one waits for no service, so the date can be checked at
        // once.
        allowed = rules.nextDate.IsDue();
    }

    Task<bool> ShowFollowUsPromptAsync() { return Show(); }
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
