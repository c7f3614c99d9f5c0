#pragma once

#include "engagement/prompts/RecurringPrompt.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
class PlxManager;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Invites a player who was not logged in when the run began to log in.
class FacebookPromptManager final : public RecurringPrompt {
public:
    FacebookPromptManager(Revizidur::PopupSystem::IPopupController& popupController,
                          const LevelSystem::ILevelSystemController& levelSystemController,
                          LiveSystem::PlxManager& plxManager);

    Task<bool> ShowFacebookPromptAsync() { return Show(); }

private:
    Task<> Check();

    LiveSystem::PlxManager& plxManager;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
