/*
 * Shows progress as finds out of a total. The total is fixed at Initialize, and a removal from the
 * manager's list starts a flip that writes the new number while the card is edge on. The last find
 * makes the card leave instead of turning back. A side panel with the number in view stays hidden
 * until the booster's animation slides it in.
 */
#include "gameplay/hud/list/CountHolder.h"

#include "gameplay/level/BaseGameManager.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float PanelHiddenX = -120;
constexpr float PanelShownX = 20;

} // namespace

NYRA_COMPONENT(CountHolder)

void CountHolder::Describe(Fields& fields) {
    BaseAnimatedInfoView::Describe(fields);
    fields.Required("countText", countText);
    fields.Required("onScreenCountText", onScreenCountText);
    fields.Required("onScreenCountPanel", onScreenCountPanel);
}

void CountHolder::Initialize(BaseGameManager& manager) {
    BaseAnimatedInfoView::Initialize(manager);
    const ObservableList<std::string>& listed = manager.ActiveHiddenObjects();
    // Kept from the start, since the list shrinks later: with 5 at first and 3 left, 5 - 3 = 2 are
    // found.
    count = listed.Count();
    SetObjectImage(listed[0]);
    ShowCount(0);
    ShowCountPanel(false);
    listed.Removed().Subscribe(*this, [this] { OnActiveObjectRemoved(); });
}

void CountHolder::OnScreenChange(const OnScreenFlags& items) {
    onScreenCountText->SetText(std::to_string(std::ranges::count(items | std::views::values, true)));
}

Task<> CountHolder::DisableObjectNameAnimation() {
    Node& panel = onScreenCountPanel->GetNode();
    // Made transparent and moved aside before it is shown, so that it does not flash at its final
    // place.
    onScreenCountPanel->SetAlpha(0);
    panel.SetAnchoredPosition({PanelHiddenX, 0});
    ShowCountPanel(true);
    Tweens::Fade(*onScreenCountPanel, 1, BoosterTweenTime);
    co_await Tweens::AnchorMoveX(panel, PanelShownX, BoosterTweenTime);
}

void CountHolder::ShowCountPanel(bool show) {
    onScreenCountPanel->SetActive(show);
}

void CountHolder::OnActiveObjectRemoved() {
    const ObservableList<std::string>& listed = baseGameManager->ActiveHiddenObjects();
    Animate(count - listed.Count()).Forget();
    // An emptied list has no first entry to read, so an empty id is passed.
    SetObjectImage(listed.Count() > 0 ? listed[0] : std::string());
}

// The number comes by value, so a find made during the wait does not change what this flip writes.
Task<> CountHolder::Animate(size_t found) {
    co_await FadeOut();
    ShowCount(found);
    co_await (found < count ? FadeIn() : DisableAnim());
}

void CountHolder::ShowCount(size_t found) {
    countText->SetText(fmt::format("{} / {}", found, count));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
