#pragma once

#include "platform/render/Sprite.h"
#include "progression/episode/EpisodeLauncher.h"
#include "progression/models/EpisodeModel.h"
#include "ui/popups/panels/BaseAnimatedPanel.h"

namespace Platform {
class CanvasGroup;
class Image;
class Label;
} // namespace Platform
namespace Revizidur::AssetSystem {
class IAssetDownloader;
class IAssetLoader;
} // namespace Revizidur::AssetSystem
namespace Revizidur::LanguageSystem {
class LanguageBase;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}
namespace Com::Pelvanto::Nyra::UI {
class StarScoreBar;
}
namespace Com::Pelvanto::Nyra::UI::Animation {
class BaseTweener;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

class BoosterView;
class EpisodeNumberBar;

/// The page of a case file with the episode's title, its boosters and Play. Closed, it looks like the episode's card.
/// Play starts the first mini-game that can be played or collected, or else the episode's next level.
class EpisodeDetailedView : public PopupSystem::BaseAnimatedPanel {
public:
    static constexpr float AnimationTime = 0.2F;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    virtual void Initialize(LevelSystem::EpisodeModel episode, Ref<ISecretObjectFoundHolder> holder,
                            MiniGameModelList miniGames);
    virtual void Dispose();
    void Refresh();
    /// Picks what Play starts from the shared list, and sets the button and the boosters to match.
    void CheckMiniGame();
    void PlayClick() { launcher.Play(playTarget); }

    void ResetView() override;
    Task<> Open() override;
    Task<> Close() override;

protected:
    void OnCreate() override;
    virtual Task<> OpenMoveAnimation();
    virtual Task<> OpenTransformAnimation();
    virtual Task<> CloseMoveAnimation();
    virtual Task<> CloseTransformAnimation();
    virtual void SetTitle(int storyId, int episodeId);
    /// `padding`: leave room for the boosters.
    virtual void SetDescriptionSize(bool padding);

    Ref<EpisodeNumberBar> numberBar;
    Ref<Revizidur::LanguageSystem::LanguageBase> titleText;
    Ref<Revizidur::LanguageSystem::LanguageBase> descriptionText;
    Ref<UI::StarScoreBar> starScoreBar;
    Ref<UI::Animation::BaseTweener> energyAnimator;
    Ref<Image> episodeImage;
    Ref<CanvasGroup> episodeImageGroup;
    Ref<CanvasGroup> boostersPanel;

    LevelSystem::EpisodeModel episodeModel;

private:
    /// The faces of the Play button, in the order of `playButtonSprites`.
    enum Face { MiniGameFace, LevelFace, CollectFace };

    Task<> SetImage(Lifetime& owner);
    void SetButton(Face face);
    /// While the description is held, it takes the boosters' room.
    void ShowWholeDescription(bool whole);
    Task<> Transform(bool open);

    Ref<Revizidur::LanguageSystem::LanguageBase> playButtonText;
    Ref<Image> playButtonImage;
    Ref<Label> energyText;
    Ref<Node> energyTarget;
    Ref<Node> energyBar;
    std::vector<Ref<BoosterView>> boosterViews;
    std::vector<SpritePtr> playButtonSprites;
    float starScoreBarTargetPos = 373;
    float titleTargetPos = 235;

    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AssetSystem::IAssetDownloader> assetDownloader;
    Service<Manager::Progress::ProgressFeatureManager> progressFeatureManager;

    MiniGameModelList miniGameModelList;
    EpisodeLauncher::Request playTarget;
    EpisodeLauncher launcher;
    float starScoreBarRtPos = 0;
    float titleRtPos = 0;
    bool isBoosterShowing = false;
    Lifetime imageLoad;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
