#include "engagement/prompts/RecurringPrompt.h"

#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

Task<bool> RecurringPrompt::Show() {
    if (!allowed || StoryPosition::Latest(levelSystemController) < rules.from) {
        co_return false;
    }
    co_await Revizidur::PopupSystem::PopupQueueExtension::AddPopupToOpenQueue(popupController, rules.popupKey);
    rules.nextDate.Postpone(rules.rest);
    allowed = false;
    co_return true;
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
