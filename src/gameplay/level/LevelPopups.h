#pragma once

#include "core/util/Prelude.h"
#include "gameplay/level/LevelContext.h"
#include "gameplay/scoring/LevelCompleteStatus.h"
#include "platform/async/Task.h"
#include "ui/popups/PopupArgs.h"
#include "ui/popups/TutorialType.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// Opens the popups that punctuate a level. Each task ends when the player is through with its popup, and at once when
/// the popup does not open or the level has none of that kind.
class LevelPopups final : public Owner {
public:
    LevelPopups(Revizidur::PopupSystem::IPopupController& popupController, Manager::GameManager& gameManager,
                const LevelSystem::ILevelSystemController& levelSystemController,
                const Manager::Progress::ProgressFeatureManager& progressFeatureManager)
        : popupController(popupController), gameManager(gameManager), levelSystemController(levelSystemController),
          progressFeatureManager(progressFeatureManager) {}

    Task<> ShowCustomStoryPopup(const LevelContext& context);
    Task<> ShowStory(const LevelContext& context, LevelSystem::DialogType dialogType);
    Task<> ShowTitleCard(LevelSystem::GameType gameType, Revizidur::PopupSystem::PopupArgs additionalValues);
    Task<> ShowSecretObjects(const LevelSystem::LevelModel& level, const std::string& objectId);

    /// The one tutorial that this play opens with, if any.
    std::optional<PopupSystem::TutorialType> DueTutorial(const LevelContext& context) const;
    Task<> ShowTutorialPopup(PopupSystem::TutorialType type);

    /// Ends when the result is on the screen. Should it not open, the way leads home.
    Task<> ShowFinish(LevelContext context, LevelCompleteStatus status);

private:
    Task<> Present(std::string key, Revizidur::PopupSystem::PopupArgs args);

    Revizidur::PopupSystem::IPopupController& popupController;
    Manager::GameManager& gameManager;
    const LevelSystem::ILevelSystemController& levelSystemController;
    const Manager::Progress::ProgressFeatureManager& progressFeatureManager;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
