#pragma once

#include "core/util/Prelude.h"
#include "economy/currency/CurrencyType.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "ui/topbar/TopCanvasViewLayout.h"

namespace Platform {
class Canvas;
class GraphicRaycaster;
} // namespace Platform

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::TopBar {

class AddAnimation;
class SpendAnimation;
class TopCanvasLayout;

/// The strip of balances above every screen. It shows the top of a stack of layouts, and flies gains into its counters
/// and spends out of them. It never changes a balance. Positions are world positions on an interface canvas.
class TopCanvas final : public Component {
public:
    using Action = std::function<void()>;

    static constexpr TopCanvasViewLayout DefaultLayout = TopCanvasViewLayout::All;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Unless `immediately`, the strip slides to whatever is on top at its next check, within a tenth of a second.
    LayoutToken PushLayout(TopCanvasViewLayout viewLayout, bool immediately = false);
    /// Removes that entry wherever it is. Does nothing when it is gone, as after ResetToDefault.
    void PopLayout(LayoutToken token, bool immediately = false);
    /// Removes the top entry, unless it is the last.
    void PopLayout(bool immediately = false);
    void ResetToDefault();
    /// The top of the stack.
    TopCanvasViewLayout CurrentLayout() const { return layoutStack.back().layout; }
    bool IsAnimating() const { return !layoutChange.IsDone(); }

    /// Shows or hides the whole bar at once, whatever its layout.
    void ShowAll(bool show);
    void BlockTopCanvasClick(bool block);

    /// The flight for a gain of that currency; null when it has none.
    AddAnimation* GetBuyAnimator(Economy::CurrencyType currency) const;

    // Spends. `onAttracted` is called as each particle arrives. The bar outlives its callers, so guard the actions.
    Task<> AnimateGold(int amount, Vec3 position, Action onAttracted = {});
    void AnimateGold(int amount, Vec3 position, Action onCompleted, Action onAttracted);
    void AnimateEnergy(int amount, Vec3 position, Action onCompleted, Action onAttracted = {});
    Task<> AnimateStar(int amount, Vec3 position, Action onAttracted = {});
    Task<> AnimateInventory(Economy::CurrencyType currency, int amount, Vec3 position, Action onAttracted = {});

    /// Opens the market at a tab, or switches to that tab.
    void MarketClick(int market);
    void InventoryClick();

private:
    struct Entry {
        LayoutToken token;
        TopCanvasViewLayout layout;
    };

    void OnCreate() override;
    Task<> CheckLayout();
    void OnStackChanged(bool immediately);
    void SetLayout(bool immediately);
    Task<> AnimateLayout(TopCanvasViewLayout target, bool immediately, bool interrupted);
    Task<> CallAfter(Task<> flight, Action onCompleted);

    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<TopCanvasLayout> layout;
    Ref<SpendAnimation> energyAnimation;
    Ref<SpendAnimation> goldAnimation;
    Ref<SpendAnimation> starAnimation;
    Ref<SpendAnimation> inventoryAnimation;
    Ref<AddAnimation> goldBuyAnimator;
    Ref<AddAnimation> energyBuyAnimator;
    Ref<AddAnimation> hintBuyAnimator;
    Ref<AddAnimation> doubleGoldAnimator;
    Ref<AddAnimation> inventoryBuyAnimator;
    Service<Revizidur::PopupSystem::IPopupController> popupController;

    /// Never empty: no token names the bottom entry.
    std::vector<Entry> layoutStack{{LayoutToken{}, TopCanvasViewLayout::None}};
    int pushCount = 0;
    Task<> layoutChange;
    /// A change waits for the check, which gathers those that come close together.
    bool rebuild = false;
    Task<> layoutCheck;
    bool created = false;
};

} // namespace Com::Pelvanto::Nyra::TopBar
