/*
 * Declares a view that serves a single prompt: Run is called once, and the answer it yields cannot
 * be reset for another.
 */
#pragma once

#include "platform/local/IStandInScreens.h"
#include "platform/scene/Component.h"

namespace Platform {

class Button;
class Image;
class Label;
class StandInItemView;

/// One prompt of a stand-in. It takes one answer only.
class StandInPromptView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// See IStandInScreens::Ask.
    Task<std::string> Run(StandInPrompt prompt);

private:
    void AddButton(const StandInChoice& choice, bool isFirst);
    Task<> RunTimer(float seconds);

    Ref<Label> title;
    Ref<Label> text;
    Ref<Node> list;
    Ref<Node> items;
    Ref<Node> timer;
    Ref<Image> timerFill;
    Ref<Node> buttons;
    // Run and AddButton make copies of this row and of the two buttons below.
    Ref<StandInItemView> item;
    Ref<Button> firstButton;
    Ref<Button> otherButton;
    // Holds the id of the clicked choice, or an empty string once the timer ends.
    CompletionSource<std::string> answer;
};

} // namespace Platform
