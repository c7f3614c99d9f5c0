/*
 * Declares the component that shows prompts, notices and banners. Ask yields an answer, whereas
 * Notify returns without waiting for its notice to finish.
 */
#pragma once

#include "platform/async/AsyncLock.h"
#include "platform/local/IStandInScreens.h"
#include "platform/scene/Component.h"

namespace Platform {

class Label;
class StandInPromptView;

/// The stand-ins' screens, on a canvas above everything of the game's.
class StandInScreens final : public Component, public IStandInScreens {
public:
    void Describe(Fields& fields) override;

    Task<std::string> Ask(StandInPrompt request) override;
    void Notify(const std::string& text) override { ShowNotice(text).Forget(); }
    void SetBanner(bool visible, bool atTop) override;

private:
    // Takes the text by value, since a queued notice can outlast the string given to Notify.
    Task<> ShowNotice(std::string text);

    // The template that Ask copies into prompts for each request.
    Ref<StandInPromptView> prompt;
    Ref<Node> prompts;
    Ref<Node> notice;
    Ref<Label> noticeText;
    Ref<Node> topBanner;
    Ref<Node> bottomBanner;
    float noticeSeconds = 3;
    AsyncLock promptTurn;
    AsyncLock noticeTurn;
};

} // namespace Platform
