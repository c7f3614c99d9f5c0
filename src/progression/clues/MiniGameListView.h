#pragma once

#include "progression/clues/ISecretObjectFoundHolder.h"
#include "progression/models/StoryModel.h"
#include "ui/popups/panels/BaseAnimatedPanel.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::Dashboard::Prompt {
class SurveyPromptManager;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

class MiniGameView;

/// The page of a case file that lists the episode's clues. As it opens it reveals the new ones in turn, and celebrates
/// a story that they have completed.
class MiniGameListView final : public PopupSystem::BaseAnimatedPanel {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Mini-games beyond the template's entries are left out, and logged.
    void Initialize(const LevelSystem::StoryModel& storyModel, const Ref<ISecretObjectFoundHolder>& holder,
                    const MiniGameModelList& miniGameModelList);
    /// Stops the countdowns, and what is left of the opening.
    void Dispose();

    void ResetView() override;
    /// Ends after the reveals and the celebration. That closes a holder which is an IClosablePopup.
    Task<> Open() override;
    Task<> Close() override;

private:
    float ClosedX() const;
    Task<> RevealNewClues(Lifetime& owner);
    Task<> OpenNextStory(Lifetime& owner);

    float openScale = 0.7F;
    float closeScale = 0.6F;
    float openXPos = 40;
    Ref<Node> back1;
    Ref<Node> back2;
    std::vector<Ref<MiniGameView>> miniGames;

    Service<Manager::GameManager> gameManager;
    Service<TopBar::TopCanvas> topCanvas;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Dashboard::Prompt::SurveyPromptManager> surveyPromptManager;

    std::vector<Ref<MiniGameView>> activeMiniGames;
    Ref<ISecretObjectFoundHolder> popup;
    bool isStoryCompleted = false;
    Lifetime reveals;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
