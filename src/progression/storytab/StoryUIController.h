#pragma once

#include "core/util/MemoryPool.h"
#include "home/tabs/BaseUIController.h"
#include "progression/storytab/ComingSoonView.h"
#include "progression/storytab/EpisodeView.h"
#include "progression/storytab/LockedView.h"
#include "progression/storytab/NextStoryView.h"

namespace Platform {
class HorizontalLayout;
class ScrollView;
} // namespace Platform
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

/// The story tab: the selected story as a row of cards, centred on the episode to continue. It opens that episode's
/// case file on a message, and when the tab opens unless the argument "autoEpisode" is false.
class StoryUIController final : public Dashboard::UI::BaseUIController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize() override;
    Task<> OnOpening(Args args) override;
    void OnOpened() override;
    void OnClosed() override;
    void ProcessMessage(const Args& args) override;

    /// Whether the cards are changing to those of another story.
    bool IsAnimating() const { return !storyChange.IsDone(); }

private:
    template <class Card>
    using Pool = Revizidur::Pool::ActiveMonoMemoryPool<Card>;

    int StoryToOpenAt() const;
    int EpisodeToContinue() const;
    void RefreshContent(int storyId);
    template <class Card>
    Card& AddCard(Pool<Card>& pool);
    void Despawn();
    void SetContentPosition() const;
    Task<> FadeIn(bool immediately);
    Task<> FadeOut();
    Task<> FollowActiveStory();
    Task<> ContinueStory();
    void AutoOpenBook();
    bool HasUnseenFinale() const;
    void RefreshCards();

    float episodeWidth = 0;
    Ref<HorizontalLayout> content;
    Ref<ScrollView> scrollRect;
    Pool<EpisodeView> episodePool;
    Pool<ComingSoonView> comingSoonPool;
    Pool<NextStoryView> nextStoryPool;
    Pool<LockedView> lockedPool;

    Service<Manager::GameManager> gameManager;
    Service<LevelSystem::ILevelSystemController> levelSystemController;

    /// In the order of the row.
    std::vector<Ref<StoryCard>> cards;
    int shownStoryId = -1;
    /// None for a story that is not defined, and when the row is to be built anew at the next opening.
    std::optional<LevelSystem::StoryModel> storyModel;
    int lastEpisodeId = 0;
    bool autoEpisode = true;
    Task<> storyChange;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
