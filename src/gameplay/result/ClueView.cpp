/*
 * Fades in the card with a finished story level's first secret object. Initialize keeps the answer
 * to whether there is a clue in the node's own active flag, which HasClue reads back, so it has to
 * run before HasClue, Tween or FinalView.
 */
#include "gameplay/result/ClueView.h"

#include "content/audio/ISoundController2d.h"
#include "gameplay/popups/SecretObject.h"
#include "gameplay/result/PanelSound.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float MoveTweenTime = 0.4F;

} // namespace

NYRA_COMPONENT(ClueView)

void ClueView::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("secretObjectView", secretObjectView);
}

void ClueView::Inject(Container& services) {
    services.Fill(soundController);
}

void ClueView::Initialize(const LevelSystem::LevelModel& levelModel, bool isStoryLevel) {
    canvasGroup->SetAlpha(0);
    // Set before the HasClue test below, which reads this flag and so keeps front() off an empty
    // list.
    SetActive(isStoryLevel && !levelModel.secretObjects.empty());
    if (HasClue()) {
        secretObjectView->Show(levelModel.storyId, levelModel.episodeId, levelModel.secretObjects.front()).Forget();
    }
}

Task<> ClueView::Tween(CancellationToken token) {
    // The sound comes 0.2 s into the 0.4 s fade.
    return WhenAll(PlayPanelSound(*soundController, token), Tweens::Fade(*canvasGroup, 1, MoveTweenTime).AsTask(token));
}

void ClueView::FinalView() {
    canvasGroup->SetAlpha(1);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
