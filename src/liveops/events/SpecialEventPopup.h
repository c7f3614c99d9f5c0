#pragma once

#include "engagement/prompts/BasePromptPopup.h"
#include "progression/clues/ISecretObjectFoundHolder.h"
#include "progression/models/EpisodeModel.h"
#include "progression/models/StoryModel.h"
#include "ui/popups/IClosablePopup.h"

namespace Platform {
class Label;
}
namespace Com::Pelvanto::Nyra::PopupSystem {
class AnimatedFile;
}
namespace Com::Pelvanto::Nyra::StoryScreens {
class MiniGameListView;
}

namespace Com::Pelvanto::Nyra::Popup::SpecialEventPopup {

class SpecialEventDetailView;

/// The case file of an event ("eventModel", an EventPtr). The first Play opens the file, unless "autoEpisode" has done
/// so, and the next starts the episode. Each event has a template of its own, whose key is the event's PopupKey.
class SpecialEventPopup final : public Dashboard::Prompt::BasePromptPopup,
                                public StoryScreens::ISecretObjectFoundHolder,
                                public PopupSystem::IClosablePopup {
public:
    void Describe(Fields& fields) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnOpened(PopupSystem::PopupArgs args) override;
    Task<> OnClosed() override;
    Task<> PlayCloseAnimation() override;

    void PlayClick();
    /// Closes the file if that is open, and else the popup.
    void CloseClick() override;
    void ClosePopup(PopupSystem::PopupArgs args = {}) override { BasePromptPopup::ClosePopup(std::move(args)); }

    StoryScreens::SecretObjectFoundView& GetSecretObjectFoundView() const override { return *secretObjectFoundView; }
    void Refresh() override;
    void RefreshMiniGames() override;

    const LevelSystem::EpisodeModel& Episode() const { return episodeModel; }

private:
    void GetMiniGameData();
    Task<> ShowDetails(Lifetime& opening);
    Task<> HideDetails(Lifetime& opening);

    Ref<PopupSystem::AnimatedFile> file;
    Ref<Label> timeText;
    Ref<StoryScreens::SecretObjectFoundView> secretObjectFoundView;
    Ref<SpecialEventDetailView> episodeView;
    Ref<StoryScreens::MiniGameListView> miniGameView;
    Ref<CanvasGroup> miniGameViewGroup;

    bool autoEpisode = false;
    bool hasDetails = false;
    LevelSystem::EpisodeModel episodeModel;
    LevelSystem::StoryModel storyModel;
    std::shared_ptr<std::vector<LevelSystem::MiniGameModel>> miniGameModelList =
        std::make_shared<std::vector<LevelSystem::MiniGameModel>>();
};

} // namespace Com::Pelvanto::Nyra::Popup::SpecialEventPopup
