/*
 * Runs a game of picking the right answer. Initialize mixes the answer views and subscribes to
 * their clicks; each click runs CheckAnswer, which plays a sound, locks the views while an
 * animation runs, and either completes the mini-game or lets the player try again. The animations
 * are optional, and without them a verdict takes effect at once.
 */
#include "minigames/matchobject/MatchObjectController.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "minigames/MiniGameData.h"
#include "platform/math/Random.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"

namespace Com::Pelvanto::MatchObject {

using namespace Nyra::SoundSystem;

NYRA_COMPONENT(MatchObjectController)

void MatchObjectController::Describe(Fields& fields) {
    fields.Required("layoutGroup", layoutGroup);
    fields.Required("objectViews", objectViews);
    fields.Required("correctObject", correctObject);
    fields.Optional("matchObjectAnimations", matchObjectAnimations);
}

void MatchObjectController::Inject(Container& services) {
    services.Fill(soundController2d);
}

void MatchObjectController::Initialize() {
    Random::Get().Shuffle(objectViews);
    for (const Ref<MatchObjectView>& view : objectViews) {
        // Moving each view to the end in turn leaves the siblings in shuffled order: after a
        // shuffle to 3, 1, 2 they end as 3, 1, 2.
        view->GetNode().SetAsLastSibling();
        view->OnClick().Subscribe(*this, [this, view] { CheckAnswer(view).Forget(); });
    }
    Layout::Rebuild(layoutGroup->GetNode());
}

void MatchObjectController::MakeInteractable(bool interactable) const {
    for (const Ref<MatchObjectView>& view : objectViews) {
        view->SetInteractable(interactable);
    }
}

Task<> MatchObjectController::CheckAnswer(Ref<MatchObjectView> objectView) {
    if (objectView->IsCorrect()) {
        soundController2d->PlaySound(Sounds::CorrectAnswer);
        // Not undone afterwards, so a solved game takes no further answers through its buttons.
        MakeInteractable(false);
        if (matchObjectAnimations) {
            co_await matchObjectAnimations->CompleteAnimation(objectView, correctObject);
        }
        Nyra::MiniGame::MiniGameData::Get().Complete();
        co_return;
    }
    soundController2d->PlaySound(Sounds::WrongAnswer);
    if (matchObjectAnimations) {
        // Locked only for the length of the animation, as a click during it would start a second
        // CheckAnswer on the same views.
        MakeInteractable(false);
        co_await matchObjectAnimations->WrongAnimation(objectView, correctObject);
        MakeInteractable(true);
    }
}

} // namespace Com::Pelvanto::MatchObject
