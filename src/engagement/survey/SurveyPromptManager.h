#pragma once

#include "engagement/survey/SurveyData.h"
#include "ui/popups/IPopupController.h"

#include <set>

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Asks the survey that belongs to where the player stands, each once.
class SurveyPromptManager final : public Owner {
public:
    SurveyPromptManager(Revizidur::PopupSystem::IPopupController& popupController,
                        const LevelSystem::ILevelSystemController& levelSystemController, const SurveyData& surveyData);

    // Both give whether a survey was queued or shown. `onCompleted`, which must be guarded, runs when the player has
    // dealt with it, or at once when there is none.
    Task<bool> ShowSurveyPopupQueue(std::function<void()> onCompleted = {}) {
        return ShowSurveyPopupInternal(true, std::move(onCompleted));
    }
    Task<bool> ShowSurveyPopup(std::function<void()> onCompleted = {}) {
        return ShowSurveyPopupInternal(false, std::move(onCompleted));
    }

private:
    Task<bool> ShowSurveyPopupInternal(bool queued, std::function<void()> onCompleted);
    const SurveyModel* DueSurvey() const;

    Revizidur::PopupSystem::IPopupController& popupController;
    const LevelSystem::ILevelSystemController& levelSystemController;
    const SurveyData& surveyData;
    std::set<std::string> completedSurveys;
    /// The one that is on its way to the screen.
    const SurveyModel* offeredSurvey = nullptr;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
