#pragma once

#include "engagement/prompts/PromptDate.h"
#include "engagement/prompts/StoryPosition.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// An invitation that comes at most once a run, from some point of the story on, and then rests for a time.
class RecurringPrompt : public Owner {
protected:
    struct Rules {
        const char* popupKey;
        StoryPosition from;
        PromptDate nextDate;
        TimeSpan rest;
    };

    RecurringPrompt(Revizidur::PopupSystem::IPopupController& popupController,
                    const LevelSystem::ILevelSystemController& levelSystemController, Rules rules)
        : rules(rules), popupController(popupController), levelSystemController(levelSystemController) {}

    /// Gives whether it queued the popup.
    Task<bool> Show();

    const Rules rules;
    /// Whether it is due in this run, which is decided once.
    bool allowed = false;

private:
    Revizidur::PopupSystem::IPopupController& popupController;
    const LevelSystem::ILevelSystemController& levelSystemController;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
