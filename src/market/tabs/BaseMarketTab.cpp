/*
 * Builds a row of pack tiles for one category and animates those on sale. ResetPacks fills two
 * lists: `marketPacks` holds every tile, for clearing and discarding, and `marketPackAnimators`
 * those that could be bought at that moment. The fades and HasPack work on the second list, so
 * they have nothing to act on before ResetPacks.
 */
#include "market/tabs/BaseMarketTab.h"

#include "market/MarketManager.h"
#include "market/packs/BaseMarketPackView.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Layout.h"
#include "ui/animation/PanelFadeAnimator.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Market {

using UI::Animation::PanelFadeAnimator;

namespace {

constexpr double AnimationDelay = 0.01;

} // namespace

void BaseMarketTab::Describe(Fields& fields) {
    fields.Required("category", category);
    fields.Required("content", content);
}

void BaseMarketTab::Inject(Container& services) {
    services.Fill(marketManager);
}

Task<> BaseMarketTab::ResetPacks(Ref<Camera> uiCamera) {
    // Comes before the exchange below, because it walks `marketPacks` to clear the old tiles.
    ClearDisposable();
    marketPackAnimators.clear();
    for (const auto& view : std::exchange(marketPacks, {})) {
        Discard(*view);
    }
    for (const std::string& id : marketManager->GetMarketPackIds(category)) {
        const Ref<BaseMarketPackView> view = co_await CreateMarketPackView(id);
        if (!view) {
            // A pack without a tile is left out, and the row goes on with the next id.
            continue;
        }
        view->Initialize(id, PopupSystem::PopupConstants::MarketPopup);
        marketPacks.push_back(view);
        if (view->CanBuy()) {
            marketPackAnimators.emplace_back(view->GetNode().Require<PanelFadeAnimator>());
            marketPackAnimators.back()->SetUiCamera(uiCamera.Get());
        }
    }
}

void BaseMarketTab::ClearDisposable() {
    std::ranges::for_each(marketPacks, [](const auto& view) { view->ClearDisposable(); });
}

void BaseMarketTab::SetDefault() {
    std::ranges::for_each(marketPackAnimators, [](const auto& animator) { animator->SetDefault(); });
}

Task<> BaseMarketTab::FadeIn() {
    ScrollToStart();
    // Walks a copy, since ResetPacks may clear the list while this coroutine is suspended.
    for (const auto& animator : auto(marketPackAnimators)) {
        co_await animator->FadeIn(false);
        co_await Delay(AnimationDelay, Clock::Unscaled);
    }
}

Task<> BaseMarketTab::FadeOut() {
    for (const auto& animator : auto(marketPackAnimators)) {
        co_await animator->FadeOut(false);
        co_await Delay(AnimationDelay, Clock::Unscaled);
    }
}

bool BaseMarketTab::HasPack() const {
    return std::ranges::any_of(marketPackAnimators, [](const Ref<PanelFadeAnimator>& animator) {
        // Asks the tile again, so a pack sold since the row was built no longer counts.
        return animator->GetNode().Require<BaseMarketPackView>().CanBuy();
    });
}

void BaseMarketTab::Discard(BaseMarketPackView& view) {
    view.SetActive(false);
    view.GetNode().Destroy();
}

void BaseMarketTab::ScrollToStart() const {
    // The row is anchored in the middle, where it stays when it fits.
    Layout::Rebuild(*content);
    // A row 1000 wide at scale 1.5 in a parent of 1200 overhangs by 300 and is shifted by 150. One
    // that fits gives 0 and stays centred.
    const float overhang = std::max(content->Size().x * content->LocalScale().x - content->Parent()->Size().x, 0.0F);
    content->SetAnchoredX(overhang / 2);
}

} // namespace Com::Pelvanto::Nyra::Market
