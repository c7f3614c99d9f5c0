#pragma once

#include "platform/async/Task.h"
#include "progression/models/EpisodeModel.h"
#include "progression/storytab/StoryCard.h"

namespace Revizidur::LanguageSystem {
class LanguageBase;
}
namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::Dashboard::UI {
class DashboardTabGroup;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::UI {
class StarScoreBar;
class UIScaler;
} // namespace Com::Pelvanto::Nyra::UI

namespace Com::Pelvanto::Nyra::StoryScreens {

class CardPicture;
class EpisodeNumberBar;

/// An episode's card. It opens the case file, which takes its place on the screen until it closes.
class EpisodeView final : public StoryCard {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(int storyId, int episodeId, Ref<UI::UIScaler> scaler, Ref<Dashboard::UI::DashboardTabGroup> tabs);
    /// Shows the episode as it now stands.
    void Refresh();
    int EpisodeId() const { return episodeModel.episodeId; }

    void PlayClick();
    /// Unless `immediately`, the case file waits in the queue behind the prompts.
    Task<> OpenBook(bool immediately);

private:
    void OnCreate() override;
    void SetEpisode(int storyId, int episodeId);

    Ref<EpisodeNumberBar> numberBar;
    Ref<CardPicture> picture;
    Ref<Revizidur::LanguageSystem::LanguageBase> titleText;
    Ref<UI::StarScoreBar> starScoreBar;
    Ref<Node> lockedPanel;
    Ref<Node> unlockedPanel;
    Ref<Node> panel;

    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Manager::GameManager> gameManager;

    Ref<UI::UIScaler> uiScaler;
    Ref<Dashboard::UI::DashboardTabGroup> dashboardTabGroup;
    LevelSystem::EpisodeModel episodeModel;
    /// It has asked for the case file, which has not opened yet.
    bool isSelected = false;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
