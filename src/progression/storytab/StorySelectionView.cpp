/*
 * Moves the active story by one step and redraws the strip of numbers around it. ChangeStory only
 * writes to the game manager; the subscription made in OnStart then calls SetButtons, so a story
 * selected elsewhere moves the strip too.
 */
#include "progression/storytab/StorySelectionView.h"

#include "core/flow/GameManager.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"
#include "progression/storytab/StoryNumberView.h"

namespace Com::Pelvanto::Nyra::StoryScreens {
namespace {

/// The strip runs at least to this id, however few stories there are.
constexpr int MinFake = 19;

} // namespace

NYRA_COMPONENT(StorySelectionView)

void StorySelectionView::Describe(Fields& fields) {
    fields.Required("storyNumberViews", storyNumberViews);
    fields.Action("PreviousStory", [this] { ChangeStory(-1); });
    fields.Action("NextStory", [this] { ChangeStory(1); });
}

void StorySelectionView::Inject(Container& services) {
    services.Fill(gameManager, levelSystemController);
}

void StorySelectionView::ChangeStory(int step) const {
    const int current = gameManager->ActiveStory().Value();
    if (step < 0 ? current > 0 : current < LastStoryId()) {
        gameManager->SelectStory(current + step);
    }
}

void StorySelectionView::OnStart() {
    gameManager->ActiveStory().Subscribe(*this, [this](int storyId) { SetButtons(storyId); });
}

int StorySelectionView::LastStoryId() const {
    // Story ids end at the count minus 1, so with 25 stories the strip ends at 25, one place past
    // the last defined story. With 8 it ends at 19.
    return std::max(MinFake, levelSystemController->GetNumberOfStories());
}

void StorySelectionView::SetButtons(int currentStory) const {
    // With 5 views and story 7 the first view gets 7 - 2 = 5, and the row reads 6 to 10.
    int number = currentStory - static_cast<int>(storyNumberViews.size() / 2);
    for (const auto& view : storyNumberViews) {
        view->SetNumber(number++, LastStoryId());
    }
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
