/*
 * Shows a prompt and waits for its answer. Run fills in the texts, copies a row for each item and
 * a button for each choice, and starts a timer if the prompt has one. A click or the end of the
 * timer completes the shared answer, on which Run is waiting.
 */
#include "platform/local/screens/StandInPromptView.h"

#include "platform/async/Wait.h"
#include "platform/local/screens/StandInItemView.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Platform {

NYRA_COMPONENT(StandInPromptView)

void StandInPromptView::Describe(Fields& fields) {
    fields.Required("title", title);
    fields.Required("text", text);
    fields.Required("list", list);
    fields.Required("items", items);
    fields.Required("timer", timer);
    fields.Required("timerFill", timerFill);
    fields.Required("buttons", buttons);
    fields.Required("item", item);
    fields.Required("firstButton", firstButton);
    fields.Required("otherButton", otherButton);
}

Task<std::string> StandInPromptView::Run(StandInPrompt prompt) {
    const bool isTimed = prompt.seconds > 0;
    title->SetText(prompt.title);
    text->SetText(prompt.text);
    list->SetActive(!prompt.items.empty());
    for (const StandInListItem& entry : prompt.items) {
        Instantiate(*item, *items).Show(entry);
    }
    for (const StandInChoice& choice : prompt.choices) {
        // Where waiting is the way ahead, no button is.
        AddButton(choice, !isTimed && buttons->ChildCount() == 0);
    }
    timer->SetActive(isTimed);
    if (isTimed) {
        RunTimer(prompt.seconds).Forget();
    }
    // Only a button or the timer completes this, so a prompt with neither choices nor seconds
    // waits without end.
    co_return co_await answer.GetTask();
}

void StandInPromptView::AddButton(const StandInChoice& choice, bool isFirst) {
    Button& button = Instantiate(isFirst ? *firstButton : *otherButton, *buttons);
    button.GetNode().SetName("StandIn" + choice.id);
    button.GetNode().Child(0).Require<Label>().SetText(choice.label);
    // The id is captured by copy, because the click comes after the reference to the choice has
    // gone out of scope.
    button.OnClick().Subscribe(*this, [this, id = choice.id] { answer.SetResult(id); });
}

Task<> StandInPromptView::RunTimer(float seconds) {
    // Unscaled time keeps the timer going while the game's own clock is slowed or paused. After 1
    // of 4 seconds the fill is 0.25.
    for (float elapsed = 0; elapsed < seconds; elapsed += FrameLoop::Get().DeltaTime(Clock::Unscaled)) {
        timerFill->SetFillAmount(elapsed / seconds);
        co_await NextFrame();
    }
    // An empty answer tells the caller that the time ran out rather than that a choice was made.
    answer.SetResult("");
}

} // namespace Platform
