/*
 * Ties the members of a survey and of the survey list to the names under which they are described,
 * and says which may be left out.
 */
#include "engagement/survey/SurveyData.h"

#include "platform/assets/DataRegistry.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

NYRA_DATA(SurveyData)

void SurveyModel::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("storyId", storyId);
    fields.Required("episodeId", episodeId);
    fields.Required("levelId", levelId);
    fields.Required("levelType", levelType);
    fields.Required("surveyType", surveyType);
    fields.Required("question", question);
    // Star surveys need no answers; the popup turns a missing text into an empty one.
    fields.Optional("answerLeft", answerLeft);
    fields.Optional("answerRight", answerRight);
}

void SurveyData::Describe(Fields& fields) {
    fields.Required("surveyModels", surveyModels);
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
