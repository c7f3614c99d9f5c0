#pragma once

#include "core/util/Prelude.h"
#include "platform/services/device/SystemLanguage.h"
#include "progression/models/LevelSystemTypes.h"

#include <map>

namespace Platform {
class Fields;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// One to five stars, or a choice of two answers.
enum class SurveyType { Star, Answer };
NYRA_ENUM(SurveyType, Star, Answer)

using SurveyText = std::map<SystemLanguage, std::string>;

/// One question, asked when the player has completed `levelId` levels of that type in that episode.
struct SurveyModel {
    std::string id;
    int storyId = 0;
    int episodeId = 0;
    int levelId = 0;
    LevelSystem::LevelType levelType = LevelSystem::LevelType::Story;
    SurveyType surveyType = SurveyType::Star;
    SurveyText question;
    SurveyText answerLeft;
    SurveyText answerRight;

    void Describe(Fields& fields);
};

struct SurveyData {
    static constexpr std::string_view ResourceName = "ScriptableObjects/SurveyData";

    std::vector<SurveyModel> surveyModels;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
