#pragma once

#include "progression/clues/ISecretObjectFoundHolder.h"
#include "progression/models/EpisodeModel.h"
#include "progression/models/StoryModel.h"
#include "ui/popups/BasePopupExtended.h"
#include "ui/popups/IClosablePopup.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {
class DashboardTabGroup;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::PopupSystem {
class AnimatedFile;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

class EpisodeDetailedView;
class MiniGameListView;

/// An episode's case file, which opens out of its card. It closes itself when the episode is completed in it.
///
/// Arguments: "episodeModel"; optionally the card's world "position" (Vec3) and "scale" (float), and the
/// "dashboardTabGroup" (a Ref) to tell of that completion.
class EpisodePopup final : public PopupSystem::BasePopupExtended,
                           public ISecretObjectFoundHolder,
                           public PopupSystem::IClosablePopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnOpened(PopupSystem::PopupArgs args) override;
    Task<> OnClosing() override;
    Task<> OnClosed() override;
    /// The screen below stays live until the file has opened.
    Task<> PreCull(bool /*enable*/) override { return {}; }

    /// With the closing animation, which a close by the controller goes without.
    void ClosePopup(PopupSystem::PopupArgs args = {}) override;
    void CloseClick() override { ClosePopup(); }

    SecretObjectFoundView& GetSecretObjectFoundView() const override { return *secretObjectFoundView; }
    void Refresh() override;
    void RefreshMiniGames() override;

    const LevelSystem::EpisodeModel& Episode() const { return episodeModel; }

private:
    void OnCreate() override;
    void GetMiniGameData();
    Task<> PlayOpenAnimation(Lifetime& owner);
    Task<> FadeBlurIn(Lifetime& owner);
    Task<> CheckTutorial();
    Task<> CheckCompletion();

    Ref<PopupSystem::AnimatedFile> file;
    Ref<EpisodeDetailedView> episodeView;
    Ref<MiniGameListView> miniGameView;
    Ref<SecretObjectFoundView> secretObjectFoundView;
    Service<LevelSystem::ILevelSystemController> levelSystemController;

    Ref<Dashboard::UI::DashboardTabGroup> dashboardTabGroup;
    float fileScale = 1;
    bool manualClose = false;
    std::optional<Vec3> position;
    LevelSystem::EpisodeModel episodeModel;
    LevelSystem::StoryModel storyModel;
    std::shared_ptr<std::vector<LevelSystem::MiniGameModel>> miniGameModelList =
        std::make_shared<std::vector<LevelSystem::MiniGameModel>>();
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
