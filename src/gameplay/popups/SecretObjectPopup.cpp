/*
 * Fills in the found object while opening, starts the effects and the sound once open, and on
 * closing switches the effects off and runs the caller's callback.
 */
#include "gameplay/popups/SecretObjectPopup.h"

#include "content/audio/Sounds.h"
#include "core/util/CallOnce.h"
#include "gameplay/popups/SecretObject.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "progression/models/LevelModel.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using PopupSystem::PopupArgs;

namespace {

constexpr double SecondsBeforeClose = 0.1;

} // namespace

NYRA_COMPONENT(SecretObjectPopup)

void SecretObjectPopup::Describe(Fields& fields) {
    BaseTweenAnimatedPopup::Describe(fields);
    fields.Required("secretObjectView", secretObjectView);
    fields.Required("effects", effects);
    fields.Action("ContinueClick", [this] { ContinueClick(); });
}

Task<> SecretObjectPopup::OnOpening(PopupArgs args) {
    onCompleted = args.GetAction("onCompleted");
    // Passed on without a move, because args is read again below.
    co_await BaseTweenAnimatedPopup::OnOpening(args);
    const auto& level = args.Get<LevelSystem::LevelModel>("levelModel");
    // Awaited, so the opening does not end before the picture has loaded or failed to.
    co_await secretObjectView->Show(level.storyId, level.episodeId, args.Get<std::string>("objectId"));
}

Task<> SecretObjectPopup::OnOpened(PopupArgs args) {
    co_await BaseTweenAnimatedPopup::OnOpened(args);
    effects->SetActive(true);
    PlaySoundFx(SoundSystem::Sounds::Found);
}

Task<> SecretObjectPopup::OnClosed() {
    // Off again, so that the next OnOpened really switches it on and restarts it.
    effects->SetActive(false);
    Util::CallOnce(onCompleted);
    return {};
}

void SecretObjectPopup::ContinueClick() {
    PlaySoundFx(SoundSystem::Sounds::Click);
    // The unscaled clock lets the popup close even while game time is held. The short wait follows
    // the click sound.
    After(WhileOpen(), SecondsBeforeClose, Clock::Unscaled, [this] { ClosePopup(); });
}

} // namespace Com::Pelvanto::Nyra::Gameplay
