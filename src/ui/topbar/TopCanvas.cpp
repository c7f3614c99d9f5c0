/*
 * Keeps a stack of layouts and brings the strip of balances into line with its top entry. A push
 * or pop goes through OnStackChanged, which either applies the top at once or leaves it to a
 * delayed check; both end in SetLayout, which stops the running change and starts AnimateLayout.
 * The flights are separate from this: they are passed on to the animation of their counter. Clicks
 * on the counters lead to the market or the inventory.
 */
#include "ui/topbar/TopCanvas.h"

#include "economy/currency/CurrencyExtensions.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/MarketTab.h"
#include "ui/popups/PopupConstants.h"
#include "ui/topbar/TopCanvasLayout.h"
#include "ui/topbar/flights/AddAnimation.h"
#include "ui/topbar/flights/SpendAnimation.h"

namespace Com::Pelvanto::Nyra::TopBar {

using Economy::CurrencyType;
namespace PopupConstants = PopupSystem::PopupConstants;

namespace {

constexpr double LayoutCheckInterval = 0.1;

} // namespace

NYRA_COMPONENT(TopCanvas)

void TopCanvas::Describe(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Required("graphicRaycaster", graphicRaycaster);
    fields.Required("layout", layout);
    fields.Required("energyAnimation", energyAnimation);
    fields.Required("goldAnimation", goldAnimation);
    fields.Required("starAnimation", starAnimation);
    fields.Required("inventoryAnimation", inventoryAnimation);
    fields.Required("goldBuyAnimator", goldBuyAnimator);
    fields.Required("energyBuyAnimator", energyBuyAnimator);
    fields.Required("hintBuyAnimator", hintBuyAnimator);
    fields.Required("doubleGoldAnimator", doubleGoldAnimator);
    fields.Required("inventoryBuyAnimator", inventoryBuyAnimator);
    fields.Action("GoldClick", [this] { MarketClick(MarketTab::Gold); });
    fields.Action("EnergyClick", [this] { MarketClick(MarketTab::Energy); });
    fields.Action("HintClick", [this] { MarketClick(MarketTab::Hints); });
    fields.Action("InventoryClick", [this] { InventoryClick(); });
}

void TopCanvas::Inject(Container& services) {
    services.Fill(popupController);
}

LayoutToken TopCanvas::PushLayout(TopCanvasViewLayout viewLayout, bool immediately) {
    // Counting starts at 1, so no pushed entry shares the zero token of the bottom one.
    // ResetToDefault leaves the count alone, so a token from before it cannot match a later entry.
    const LayoutToken token{++pushCount};
    layoutStack.push_back({token, viewLayout});
    OnStackChanged(immediately);
    return token;
}

void TopCanvas::PopLayout(LayoutToken token, bool immediately) {
    // Skipping the bottom entry keeps the stack from running empty, even for the default token.
    // With entries 0, 1 and 2, popping 1 leaves 0 and 2, and the top stays as it was.
    const auto entry = std::ranges::find(layoutStack | std::views::drop(1), token, &Entry::token);
    if (entry != layoutStack.end()) {
        layoutStack.erase(entry);
        OnStackChanged(immediately);
    }
}

void TopCanvas::PopLayout(bool immediately) {
    // When just the bottom entry is left, its zero token is passed on and matches nothing, so
    // nothing is removed.
    PopLayout(layoutStack.back().token, immediately);
}

void TopCanvas::ResetToDefault() {
    // Replaces the bottom entry too: it begins as None and is All from here on.
    layoutStack = {{LayoutToken{}, DefaultLayout}};
    OnStackChanged(true);
}

void TopCanvas::ShowAll(bool show) {
    canvas->SetEnabled(show);
    // BlockTopCanvasClick writes the same raycaster, so the later call wins: showing the bar also
    // lifts a block.
    graphicRaycaster->SetEnabled(show);
}

void TopCanvas::BlockTopCanvasClick(bool block) {
    graphicRaycaster->SetEnabled(!block);
}

AddAnimation* TopCanvas::GetBuyAnimator(CurrencyType currency) const {
    switch (currency) {
    case CurrencyType::Gold:
        return goldBuyAnimator.Get();
    case CurrencyType::Energy:
    case CurrencyType::UnlimitedEnergy:
        return energyBuyAnimator.Get();
    case CurrencyType::Hint:
    case CurrencyType::UnlimitedHint:
        return hintBuyAnimator.Get();
    case CurrencyType::DoubleGold:
        return doubleGoldAnimator.Get();
    default:
        // A currency that is neither an inventory item nor a booster has no flight here, so
        // callers must be ready for null.
        return IsInventoryItem(currency) || IsBooster(currency) ? inventoryBuyAnimator.Get() : nullptr;
    }
}

Task<> TopCanvas::AnimateGold(int amount, Vec3 position, Action onAttracted) {
    return goldAnimation->Animate(CurrencyType::Gold, amount, position, std::move(onAttracted));
}

void TopCanvas::AnimateGold(int amount, Vec3 position, Action onCompleted, Action onAttracted) {
    // A call with a single action picks the overload that returns a task, where that action is
    // onAttracted.
    CallAfter(AnimateGold(amount, position, std::move(onAttracted)), std::move(onCompleted)).Forget();
}

void TopCanvas::AnimateEnergy(int amount, Vec3 position, Action onCompleted, Action onAttracted) {
    const Task<> flight = energyAnimation->Animate(CurrencyType::Energy, amount, position, std::move(onAttracted));
    CallAfter(flight, std::move(onCompleted)).Forget();
}

Task<> TopCanvas::AnimateStar(int amount, Vec3 position, Action onAttracted) {
    return starAnimation->Animate(CurrencyType::Star, amount, position, std::move(onAttracted));
}

Task<> TopCanvas::AnimateInventory(CurrencyType currency, int amount, Vec3 position, Action onAttracted) {
    return inventoryAnimation->Animate(currency, amount, position, std::move(onAttracted));
}

void TopCanvas::MarketClick(int market) {
    MarketTab::Show(*popupController, market);
}

void TopCanvas::InventoryClick() {
    if (popupController->IsPopupActive(PopupConstants::MarketPopup)) {
        MarketClick(MarketTab::Boxes);
    } else if (!popupController->IsPopupActive(PopupConstants::InventoryPopup)) {
        popupController->OpenTop(PopupConstants::InventoryPopup);
    }
}

void TopCanvas::OnCreate() {
    layout->Initialize();
    layout->SetViews(TopCanvasViewLayout::None);
    created = true;
    // Changes made before creation were merely noted in `rebuild`; their check starts here.
    if (rebuild) {
        layoutCheck = CheckLayout();
    }
}

Task<> TopCanvas::CheckLayout() {
    co_await Delay(LayoutCheckInterval, Clock::Unscaled);
    // An immediate change during the wait clears the flag, and the check then does nothing. A push
    // at 0 s and another at 0.05 s give one change at 0.1 s, to the later layout.
    if (std::exchange(rebuild, false)) {
        SetLayout(false);
    }
}

void TopCanvas::OnStackChanged(bool immediately) {
    rebuild = !immediately;
    if (immediately) {
        SetLayout(true);
    } else if (created && layoutCheck.IsDone()) {
        // Only while a change waits, so that a still screen costs nothing.
        layoutCheck = CheckLayout();
    }
}

void TopCanvas::SetLayout(bool immediately) {
    // Read before Stop, after which the old change no longer counts as running.
    const bool interrupted = IsAnimating();
    layoutChange.Stop();
    layout->StopSlide();
    layoutChange = AnimateLayout(CurrentLayout(), immediately, interrupted);
}

Task<> TopCanvas::AnimateLayout(TopCanvasViewLayout target, bool immediately, bool interrupted) {
    const bool hides = target == TopCanvasViewLayout::None;
    const bool changes = layout->ActiveViewLayout() != target;
    if (hides && !immediately) {
        // Marks the strip as None but leaves the counters on, so that they slide out with it.
        // SetViews would blank them at once.
        layout->SetActiveViewLayout(target);
        co_await layout->Hide();
        co_return;
    }
    // An interrupted change may have left the strip anywhere, even when its counters are the right ones.
    if (!changes && !interrupted) {
        co_return;
    }
    if (changes && !immediately) {
        // From Gold to Energy the strip slides out with the old counter, swaps while out of sight
        // and slides back in.
        co_await layout->Hide();
    }
    // Also reached with the right counters after an interruption: if Gold to Energy is stopped
    // during the slide out and Gold returns, Show puts the strip straight back in place.
    layout->SetViews(target);
    co_await (hides ? layout->Hide(immediately) : layout->Show(immediately));
}

Task<> TopCanvas::CallAfter(Task<> flight, Action onCompleted) {
    // The flight has to end normally: an exception out of it skips onCompleted.
    co_await flight;
    if (onCompleted) {
        onCompleted();
    }
}

} // namespace Com::Pelvanto::Nyra::TopBar
