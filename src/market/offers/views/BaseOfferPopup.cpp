/*
 * Binds each pack of an offer to a view slot and keeps the slots, the timer and the end note in
 * step with the rotation. Opening fixes the offer and its turn, fills the slots and then checks
 * them; each later refresh event repeats only the check. A purchase closes the popup once the
 * remembered turn is over.
 */
#include "market/offers/views/BaseOfferPopup.h"

#include "content/language/ILanguageController.h"
#include "core/util/PelvantoLogger.h"
#include "market/MarketManager.h"
#include "market/offers/views/BaseOfferView.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "ui/bars/MarketTimerView.h"

namespace Com::Pelvanto::Nyra::Market {

void BaseOfferPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("offerViews", offerViews);
    fields.Required("timerView", timerView);
    fields.Required("title", title);
    fields.Required("endNote", endNote);
}

void BaseOfferPopup::Inject(Container& services) {
    BasePopupExtended::Inject(services);
    services.Fill(marketManager, languageController);
}

Task<> BaseOfferPopup::OnOpening(PopupSystem::PopupArgs args) {
    co_await BasePopupExtended::OnOpening(args);
    offerModel = args.GetOr("offerModel", marketManager->CurrentOffer());
    if (!offerModel) {
        // An empty model spares the code below its null checks, and simply fills no slots.
        offerModel = std::make_shared<OfferModel>();
    }
    turn = marketManager->Rotation().Turn();
    title->SetText(offerModel->Title(*languageController));
    ShowPacks();
    CheckOffer();
    // Bound to the time the popup is open, so no refresh reaches views that OnClosed has disposed
    // of.
    marketManager->OnRefreshOffer().Subscribe(WhileOpen(), [this] { CheckOffer(); });
}

Task<> BaseOfferPopup::OnClosed() {
    timerView->Dispose();
    std::ranges::for_each(offerViews, [](const auto& view) { view->Dispose(); });
    return BasePopupExtended::OnClosed();
}

Task<> BaseOfferPopup::OnPurchase() {
    if (!IsRunning()) {
        ClosePopup();
    }
    return {};
}

bool BaseOfferPopup::IsRunning() const {
    // An empty turn is ruled out first, because two empty turns would compare equal during a
    // pause. The ids are compared too, as the popup may have been given an offer other than the
    // running one.
    return turn && turn == marketManager->Rotation().Turn() &&
           marketManager->CurrentOffer()->ProcessedStoreId() == offerModel->ProcessedStoreId();
}

void BaseOfferPopup::ShowEnd() const {
    endNote->SetActive(!IsRunning());
}

void BaseOfferPopup::ShowPacks() {
    // All slots are emptied first, so those beyond the number of packs stay hidden.
    std::ranges::for_each(offerViews, [](const auto& view) { view->Dispose(); });
    endNote->SetActive(false);
    const auto& packs = offerModel->marketPackModels;
    for (size_t index = 0; index < packs.size(); ++index) {
        if (index < offerViews.size()) {
            // With no running turn the order gets no step, and its view can then never be bought
            // from.
            const auto step = turn.transform([index](int now) { return OfferStep{now, static_cast<int>(index)}; });
            offerViews[index]->Initialize(PackOrder(packs[index], step), PopupKey(), [this] { return OnPurchase(); });
        } else {
            PelvantoLogger::LogError(fmt::format("There is no slot for {} in {}", packs[index].storeId, PopupKey()));
        }
    }
}

void BaseOfferPopup::CheckOffer() {
    timerView->Set(IsRunning() ? marketManager->CurrentOffer()->CalculatedTimeLeft() : nullptr);
    std::ranges::for_each(offerViews, [](const auto& view) { view->Refresh(); });
    // While any view is still selling, the end note is held back until a later refresh.
    if (std::ranges::none_of(offerViews, [](const auto& view) { return view->IsSelling(); })) {
        ShowEnd();
    }
}

} // namespace Com::Pelvanto::Nyra::Market
