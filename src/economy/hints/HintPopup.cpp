/*
 * Offers a free and a paid hint pack, with an action that leads to the hints tab of the market.
 * The packs are set up before the base popup opens and cleared before it closes, and the top bar
 * layout is pushed once the base has finished its opened step.
 */
#include "economy/hints/HintPopup.h"

#include "content/audio/Sounds.h"
#include "market/catalogue/PackIds.h"
#include "market/packs/BaseMarketPackView.h"
#include "platform/scene/Fields.h"
#include "ui/popups/MarketTab.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

NYRA_COMPONENT(HintPopup)

void HintPopup::Describe(Fields& fields) {
    BaseTweenAnimatedPopup::Describe(fields);
    fields.Required("freePack", freePack);
    fields.Required("hintPack", hintPack);
    fields.Action("OpenMarket", [this] { OpenMarket(); });
}

Task<> HintPopup::OnOpening(PopupArgs args) {
    freePack->Initialize(Market::PackIds::FreeHint, PopupKey());
    hintPack->Initialize(Market::PackIds::PaidHint, PopupKey());
    return BaseTweenAnimatedPopup::OnOpening(std::move(args));
}

Task<> HintPopup::OnOpened(PopupArgs args) {
    co_await BaseTweenAnimatedPopup::OnOpened(args);
    PushLayout(TopBar::TopCanvasViewLayout::All);
}

Task<> HintPopup::OnClosing() {
    // Each pack initialised in OnOpening has its counterpart here; a new pack needs both.
    freePack->ClearDisposable();
    hintPack->ClearDisposable();
    return BaseTweenAnimatedPopup::OnClosing();
}

void HintPopup::OpenMarket() {
    PlaySoundFx(SoundSystem::Sounds::Click);
    MarketTab::Open(*popupController, MarketTab::Hints);
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
