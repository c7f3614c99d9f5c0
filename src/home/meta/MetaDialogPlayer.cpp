/*
 * Shows one dialog popup and lets the caller wait for its end. Play looks the dialog up, blurs the
 * room and hides the controls through EnableBlur, opens the popup, and undoes the blur once the
 * wait is over. The wait hangs on a single completion source, which either the dialog's own
 * callback or the closing of the popup can fulfil.
 */
#include "home/meta/MetaDialogPlayer.h"

#include "content/camera/BlurEffect.h"
#include "home/tabs/BaseUIController.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using namespace LevelSystem;
using PopupSystem::PopupConstants::DialogPopup;

NYRA_COMPONENT(MetaDialogPlayer)

void MetaDialogPlayer::Describe(Fields& fields) {
    fields.Required("blurEffect", blurEffect);
    fields.Required("controls", controls);
}

void MetaDialogPlayer::Inject(Container& services) {
    services.Fill(levelSystemController, popupController);
}

Task<> MetaDialogPlayer::Play(MetaGameLevelModel level, DialogType dialogType, int objectId) {
    const auto dialog = levelSystemController->GetMetaGameDialog(level.buildingId, level.levelId, dialogType, objectId);
    if (!dialog) {
        co_return;
    }
    const CompletionSource<> over;
    Revizidur::PopupSystem::PopupArgs args{
        {"onCompleted", [over] { over.SetResult(); }}, {"dialogModel", *dialog}, {"progression_0", level.levelId}};
    // Only the dialogs that follow a repair carry the object's id.
    if (dialogType == DialogType::PostMetaGameObject) {
        args.Set("progression_1", objectId);
    }
    EnableBlur(true);
    // If the popup does not open, nothing would ever fulfil the wait, so it is skipped and the
    // blur is lifted at once.
    if (co_await popupController->OpenAsync(DialogPopup, std::move(args))) {
        Lifetime watch;
        // The signal comes for other popups too, hence the check that the dialog itself is gone.
        // The subscription ends with `watch`, when this block is left.
        popupController->OnPopupClose().Subscribe(watch, [this, over] {
            if (!popupController->IsPopupActive(DialogPopup)) {
                over.SetResult();
            }
        });
        co_await over.GetTask();
    }
    EnableBlur(false);
}

void MetaDialogPlayer::EnableBlur(bool blurred) const {
    blurred ? blurEffect->ShowBlur() : blurEffect->HideBlur();
    for (const auto& layer : controls) {
        layer->SetActive(!blurred);
    }
}

} // namespace Com::Pelvanto::Nyra::MetaGame
