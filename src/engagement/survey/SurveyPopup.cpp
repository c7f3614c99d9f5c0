/*
 * Shows one survey and ends it with one answer. Opening stores the survey and the callback, fills
 * in the texts and reports that the popup is waiting. After that an answer button, the submit
 * button and closing all lead to Finish, which reports, closes and then runs the callback. A star
 * click ends nothing: it stores the number and reveals the submit button.
 */
#include "engagement/survey/SurveyPopup.h"

#include "content/language/ILanguageController.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/util/CallOnce.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace AnalyticsSystem;
using namespace AnalyticsSystem::AnalyticsConstants;

NYRA_COMPONENT(SurveyPopup)

void SurveyPopup::Describe(Fields& fields) {
    BasePromptPopup::Describe(fields);
    fields.Required("questionText", questionText);
    fields.Required("answerLeftText", answerLeftText);
    fields.Required("answerRightText", answerRightText);
    fields.Required("starParent", starParent);
    fields.Required("selectedStarParent", selectedStarParent);
    fields.Required("answerParent", answerParent);
    fields.Required("submitButton", submitButton);
    fields.Action("AnswerLeftClick", [this] { Finish(AnalyticsAnswerLeft); });
    fields.Action("AnswerRightClick", [this] { Finish(AnalyticsAnswerRight); });
    // Built at the click, so it carries the latest star number; four stars give the answer
    // constant followed by `_4`.
    fields.Action("SubmitClick", [this] { Finish(fmt::format("{}_{}", AnalyticsAnswerStar, answerStar)); });
}

void SurveyPopup::Inject(Container& services) {
    BasePromptPopup::Inject(services);
    services.Fill(languageController);
}

Task<> SurveyPopup::OnOpening(PopupSystem::PopupArgs args) {
    co_await BasePromptPopup::OnOpening(args);
    // The question, the answers and the report below all read this, so it has to be set first.
    surveyModel = args.Get<SurveyModel>("surveyModel");
    onCompleted = args.GetAction("onCompleted");
    PushLayout(TopBar::TopCanvasViewLayout::None);
    SetQuestion();
    SetAnswer();
    Report(AnalyticsWaitingUserInput);
}

void SurveyPopup::CloseClick() {
    // Closing without an answer still counts as an end, so whoever waits for onCompleted goes on.
    Finish(AnalyticsClose);
}

void SurveyPopup::OnCreate() {
    BasePromptPopup::OnCreate();
    for (int i = 0; i < starParent->ChildCount(); ++i) {
        starParent->Child(i).Require<Button>().OnClick().Subscribe(*this, [this, i] { StarClick(i + 1); });
    }
}

void SurveyPopup::SetQuestion() {
    questionText->SetText(Translate(surveyModel.question));
}

void SurveyPopup::SetAnswer() {
    answerParent->SetActive(surveyModel.surveyType == SurveyType::Answer);
    starParent->SetActive(surveyModel.surveyType == SurveyType::Star);
    selectedStarParent->SetActive(false);
    // Hidden until a star is chosen, so a number left from before cannot be submitted.
    submitButton->SetActive(false);
    answerLeftText->SetText(Translate(surveyModel.answerLeft));
    answerRightText->SetText(Translate(surveyModel.answerRight));
}

void SurveyPopup::StarClick(int stars) {
    answerStar = stars;
    selectedStarParent->SetActive(true);
    submitButton->SetActive(true);
    for (int i = 0; i < selectedStarParent->ChildCount(); ++i) {
        // With three stars, children 0 to 2 are shown and the rest hidden, so a lower second
        // choice takes stars back.
        selectedStarParent->Child(i).SetActive(i < stars);
    }
}

void SurveyPopup::Finish(std::string_view answer) {
    Report(answer);
    ClosePopup();
    Util::CallOnce(onCompleted);
}

void SurveyPopup::Report(std::string_view step) {
    EventFields fields = FieldsOf(step);
    fields.Set(AnalyticEvents::ItemId, surveyModel.id);
    analyticsManager->LogEvent(AnalyticEvents::Survey, std::move(fields));
}

// Tries the player's language first, then English, and gives an empty text when neither is there.
// `contains` comes first because `at` throws on a missing key.
std::string SurveyPopup::Translate(const SurveyText& text) const {
    for (const SystemLanguage language : {languageController->Language().Value(), SystemLanguage::English}) {
        if (text.contains(language)) {
            return text.at(language);
        }
    }
    return {};
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
