/*
 * Ends a story's row with a button that is either locked or leads on to the next story. Initialize
 * stores whether the story is completed, and OnSpawned turns that flag into the visible button and
 * the looping animation. NextClick only selects the story; the row changes through whoever
 * observes the active story.
 */
#include "progression/storytab/NextStoryView.h"

#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"
#include "progression/episode/BlockingWarning.h"
#include "progression/storytab/CardPicture.h"
#include "progression/storytab/LockedView.h"
#include "ui/animation/BaseTweener.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

NYRA_COMPONENT(NextStoryView)

void NextStoryView::Describe(Fields& fields) {
    StoryCard::Describe(fields);
    fields.Required("lockedButton", lockedButton);
    fields.Required("nextButton", nextButton);
    fields.Required("picture", picture);
    fields.Required("baseTweener", baseTweener);
    fields.Action("NextClick", [this] { NextClick(); });
    fields.Action("LockedClick", [this] { LockedClick(); });
}

void NextStoryView::Inject(Container& services) {
    services.Fill(gameManager, popupController, levelSystemController);
}

void NextStoryView::Initialize(const LevelSystem::StoryModel& story) {
    isCompleted = story.isCompleted;
    // The card is spawned before it is initialised, so the pool's call saw the flag of its
    // previous use. This run applies the new one.
    OnSpawned();
    // Ids count from 0: with 10 stories, story 8 shows the first episode of story 9, while story 9
    // has no successor and shows the circle.
    if (const int nextStoryId = story.storyId + 1; nextStoryId < levelSystemController->GetNumberOfStories()) {
        picture->Show(nextStoryId, 0);
    } else {
        picture->ShowCircle();
    }
}

void NextStoryView::OnSpawned() {
    lockedButton->SetActive(!isCompleted);
    nextButton->SetActive(isCompleted);
    baseTweener->StopTween();
    if (isCompleted) {
        baseTweener->PlayLoop();
    }
}

void NextStoryView::OnDespawned() {
    baseTweener->StopTween();
    lockedButton->SetActive(false);
    nextButton->SetActive(false);
}

void NextStoryView::NextClick() const {
    gameManager->SelectStory(gameManager->ActiveStory().Value() + 1);
}

void NextStoryView::LockedClick() const {
    OpenBlockingWarning(*gameManager, *popupController, LockedView::LockedStoryWarning()).Forget();
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
