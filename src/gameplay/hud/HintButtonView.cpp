/*
 * A click either opens the shop, when there is nothing to use, or pays, locks the button and
 * invokes onHint. State derives both the look and the outcome of a click from the unlimited flag
 * and the amount, with the flag going first. CheckState refreshes the icons when the amount
 * changes and when the shop has closed.
 */
#include "gameplay/hud/HintButtonView.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/flow/GameManager.h"
#include "economy/balances/HintSystem.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Canvas.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using PopupSystem::PopupConstants::HintPopup;

namespace {

constexpr int MostHintsShown = 50;

} // namespace

NYRA_COMPONENT(HintButtonView)

void HintButtonView::Describe(Fields& fields) {
    fields.Required("hintAmount", hintAmount);
    fields.Required("amountBar", amountBar);
    fields.Required("marketIcon", marketIcon);
    fields.Required("unlimitedIcon", unlimitedIcon);
    fields.Required("onHint", onHint);
    fields.Action("Clicked", [this] { Clicked(); });
}

void HintButtonView::Inject(Container& services) {
    services.Fill(soundController, popupController, hintSystem, currencyModifierSystem, gameManager);
}

void HintButtonView::Show(bool show) {
    // Cleared when hiding too, so that the button is ready when it comes back.
    isHintPending = false;
    SetActive(show);
}

Vec2 HintButtonView::GetScreenPosition() const {
    return Canvas::ScreenRect(GetNode()).Center();
}

void HintButtonView::OnStart() {
    hintSystem->Amount().Subscribe(*this, [this] { CheckState(); });
}

HintButtonView::ButtonState HintButtonView::State() const {
    if (hasUnlimitedHint) {
        return ButtonState::Unlimited;
    }
    return hintSystem->Amount().Value() > 0 ? ButtonState::HaveHint : ButtonState::Market;
}

void HintButtonView::CheckState() {
    hasUnlimitedHint |= currencyModifierSystem->IsModifierActive(Economy::CurrencyType::UnlimitedHint);
    const int hints = hintSystem->Amount().Value();
    // 49 reads as "49", while 50 and more read as "50+".
    hintAmount->SetText(hints < MostHintsShown ? std::to_string(hints) : fmt::format("{}+", MostHintsShown));
    amountBar->SetActive(State() == ButtonState::HaveHint);
    marketIcon->SetActive(State() == ButtonState::Market);
    unlimitedIcon->SetActive(State() == ButtonState::Unlimited);
}

// Unlimited hints are tested before Spend, so they cost nothing. When Spend fails, no hint is
// asked for and the button stays open to another click.
void HintButtonView::Clicked() {
    if (isHintPending) {
        return;
    }
    soundController->PlaySound(SoundSystem::Sounds::Hint);
    if (State() == ButtonState::Market) {
        OpenHintShop().Forget();
    } else if (hasUnlimitedHint || hintSystem->Spend(1, AnalyticsSystem::AnalyticsConstants::AnalyticsGameHint)) {
        // Set before the call, since a listener may answer at once with Show, and its unlocking
        // must not be overwritten.
        isHintPending = true;
        onHint.Invoke();
    }
}

Task<> HintButtonView::OpenHintShop() {
    // The hold lasts as long as this object, so through the opening and the wait until the shop
    // has closed.
    const Finally pause = gameManager->HoldTimeScale();
    co_await popupController->OpenTopAsync(HintPopup);
    co_await WaitWhile([this] { return popupController->IsPopupActive(HintPopup); });
    // Unlimited hints may have begun in the shop without a change of the amount, which the
    // subscription would not notice.
    CheckState();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
