/*
 * Declares a popup that puts one survey question and takes either a star rating or one of two
 * answers. OnOpening fills in the survey and the callback, which the setters, the reports and the
 * ending then rely on.
 */
#pragma once

#include "engagement/prompts/BasePromptPopup.h"
#include "engagement/survey/SurveyData.h"

namespace Platform {
class Label;
}
namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Asks one question. The answer goes to analytics and nowhere else.
class SurveyPopup final : public BasePromptPopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    void CloseClick() override;

private:
    void OnCreate() override;
    void SetQuestion();
    void SetAnswer();
    void StarClick(int stars);
    void Finish(std::string_view answer);
    void Report(std::string_view step);
    std::string Translate(const SurveyText& text) const;

    Ref<Label> questionText;
    Ref<Label> answerLeftText;
    Ref<Label> answerRightText;
    Ref<Node> starParent;
    Ref<Node> selectedStarParent;
    Ref<Node> answerParent;
    // Only star surveys use it; the two answers finish at a click.
    Ref<Node> submitButton;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;

    SurveyModel surveyModel;
    std::function<void()> onCompleted;
    // 0 until the first star is clicked, then counted from 1.
    int answerStar = 0;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
