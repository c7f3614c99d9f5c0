/*
 * Picks the survey for the player's latest episode, opens or queues its popup, and stores which
 * ones have been seen. ShowSurveyPopupInternal sets offeredSurvey before the popup can open; the
 * handler from the constructor marks that survey as completed once the popup opens, whatever the
 * player then answers.
 */
#include "engagement/survey/SurveyPromptManager.h"

#include "core/config/PreferencesConstants.h"
#include "core/config/StoredJson.h"
#include "engagement/prompts/StoryPosition.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace LevelSystem;
using namespace Revizidur::PopupSystem;
using namespace Util::Config;
using PopupSystem::PopupConstants::SurveyPopup;
using Util::Constants::PreferencesConstants::CompletedSurveys;

SurveyPromptManager::SurveyPromptManager(IPopupController& popupController,
                                         const ILevelSystemController& levelSystemController,
                                         const SurveyData& surveyData)
    : popupController(popupController), levelSystemController(levelSystemController), surveyData(surveyData),
      completedSurveys(StoredJson::LoadOrEmpty<std::set<std::string>>(CompletedSurveys)) {
    StoredJson::Save(CompletedSurveys, completedSurveys);
    // Only now, because a change of scene drops a survey that still waits in the queue.
    popupController.OnPopupOpen().Subscribe(*this, [this](const PopupData& data) {
        if (offeredSurvey != nullptr && data.activePopup->PopupKey() == SurveyPopup) {
            // The exchange clears the offer while its id is stored, so a later opening does not
            // mark it again.
            completedSurveys.insert(std::exchange(offeredSurvey, nullptr)->id);
            StoredJson::Save(CompletedSurveys, completedSurveys);
        }
    });
}

Task<bool> SurveyPromptManager::ShowSurveyPopupInternal(bool queued, std::function<void()> onCompleted) {
    offeredSurvey = DueSurvey();
    // Kept apart from offeredSurvey, because the open handler may clear that during the await
    // below.
    bool shown = offeredSurvey != nullptr;
    if (shown) {
        const PopupArgs args{{"surveyModel", *offeredSurvey}, {"onCompleted", onCompleted}};
        if (queued) {
            co_await PopupQueueExtension::AddPopupToOpenQueue(popupController, SurveyPopup, args);
        } else {
            shown = (co_await popupController.OpenTopAsync(SurveyPopup, args)).has_value();
        }
    }
    // After a survey was shown or queued, the popup has the callback instead. Calling an empty
    // function would throw.
    if (!shown && onCompleted) {
        onCompleted();
    }
    co_return shown;
}

// The position must match exactly: a survey for level 5 is due with five levels of its type done
// and no longer with six. Clue levels are checked before story levels, and the first match
// decides: if it is already completed, no further survey is looked for.
const SurveyModel* SurveyPromptManager::DueSurvey() const {
    const EpisodeModel episode = StoryPosition::LatestEpisode(levelSystemController);
    for (const auto& [type, levelsDone] :
         {std::pair(LevelType::ClueLevel, episode.clueLastLevel), std::pair(LevelType::Story, episode.lastLevel)}) {
        for (const SurveyModel& survey : surveyData.surveyModels) {
            if (survey.storyId == episode.storyId && survey.episodeId == episode.episodeId &&
                survey.levelType == type && survey.levelId == levelsDone) {
                return completedSurveys.contains(survey.id) ? nullptr : &survey;
            }
        }
    }
    return nullptr;
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
