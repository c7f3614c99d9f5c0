/*
 * Puts prompts, notices and banners on screen. Prompts queue behind one lock and notices behind
 * another, so each kind appears one at a time, yet a notice can show while a prompt waits for its
 * answer.
 */
#include "platform/local/screens/StandInScreens.h"

#include "platform/local/screens/StandInPromptView.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"
#include "platform/text/Label.h"

namespace Platform {

NYRA_COMPONENT(StandInScreens)

void StandInScreens::Describe(Fields& fields) {
    fields.Required("prompt", prompt);
    fields.Required("prompts", prompts);
    fields.Required("notice", notice);
    fields.Required("noticeText", noticeText);
    fields.Required("topBanner", topBanner);
    fields.Required("bottomBanner", bottomBanner);
    fields.Optional("noticeSeconds", noticeSeconds);
}

Task<std::string> StandInScreens::Ask(StandInPrompt request) {
    // Held until the coroutine ends, so the next prompt is created only after this one's view has
    // been told to go.
    const Finally turn = co_await promptTurn.Acquire();
    StandInPromptView& view = Instantiate(*prompt, *prompts);
    const std::string answer = co_await view.Run(std::move(request));
    view.GetNode().Destroy();
    co_return answer;
}

void StandInScreens::SetBanner(bool visible, bool atTop) {
    topBanner->SetActive(visible && atTop);
    bottomBanner->SetActive(visible && !atTop);
}

Task<> StandInScreens::ShowNotice(std::string text) {
    const Finally turn = co_await noticeTurn.Acquire();
    noticeText->SetText(std::move(text));
    notice->SetActive(true);
    // Unscaled, so that a paused game does not keep the notice up.
    co_await Delay(noticeSeconds, Clock::Unscaled);
    notice->SetActive(false);
}

} // namespace Platform
