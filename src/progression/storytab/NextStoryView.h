/*
 * Declares the card that closes a story's row and offers the way on. It keeps its completion state
 * between OnDespawned and OnSpawned, so the tab can close and reopen without initialising the card
 * again.
 */
#pragma once

#include "progression/models/StoryModel.h"
#include "progression/storytab/StoryCard.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::UI::Animation {
class BaseTweener;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

class CardPicture;

/// The last card of a story, which leads on to the next once this one is completed.
class NextStoryView final : public StoryCard {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(const LevelSystem::StoryModel& story);
    void OnSpawned() override;
    void OnDespawned() override;

private:
    void NextClick() const;
    void LockedClick() const;

    Ref<Node> lockedButton;
    Ref<Node> nextButton;
    Ref<CardPicture> picture;
    Ref<UI::Animation::BaseTweener> baseTweener;
    Service<Manager::GameManager> gameManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    // Set by Initialize alone and read by OnSpawned. While false, which is also the state before
    // the first Initialize, the locked button shows and the animation rests.
    bool isCompleted = false;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
