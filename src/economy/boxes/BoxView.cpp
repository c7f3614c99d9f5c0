/*
 * Shows how many boxes of one type the player holds and starts an opening. Click either opens
 * GiveBoxPopup with Spend as its callback, or warns that there is no box. SetAmount runs on
 * Initialize and on each Replaced event of the inventory, so Click and Spend leave the display
 * alone.
 */
#include "economy/boxes/BoxView.h"

#include "content/language/ILanguageController.h"
#include "content/language/LanguageBase.h"
#include "content/language/NumberExtension.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/flow/GameManager.h"
#include "economy/boxes/BoxMarketWarning.h"
#include "economy/inventory/InventorySystem.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr int ThousandLimit = 1000;

} // namespace

NYRA_COMPONENT(BoxView)

void BoxView::Describe(Fields& fields) {
    fields.Required("itemType", itemType);
    fields.Required("nameLabel", nameLabel);
    fields.Required("amountText", amountText);
    fields.Action("Click", [this] { Click(); });
}

void BoxView::Inject(Container& services) {
    services.Fill(inventorySystem, languageController, popupController, gameManager);
}

void BoxView::Initialize(Lifetime& shown) {
    // The subscription reports only later changes, so the first amount is set by hand.
    SetAmount();
    inventorySystem->Inventory().Replaced().Subscribe(shown, [this] { SetAmount(); });
}

void BoxView::Click() {
    if (inventorySystem->HasAmount(itemType, 1)) {
        // The price is not taken here: it travels along as onOpen, so a popup that fails to open
        // costs nothing.
        popupController->OpenTop(PopupSystem::PopupConstants::GiveBoxPopup,
                                 {{"boxType", itemType}, {"onOpen", Guard([this] { Spend(); })}});
        return;
    }
    // It fails, and so reports what the player lacked.
    Spend();
    BoxMarketWarning{"Box Popup. No Box.", "boxWarningTitle", "boxWarningDescription"}.Open(*popupController,
                                                                                            *gameManager);
}

void BoxView::SetAmount() {
    const int amount = inventorySystem->GetAmount(itemType);
    // At zero the label offers to get a box, which matches the market warning that Click then
    // opens.
    nameLabel->SetTag(amount > 0 ? "open" : "get");
    amountText->SetText(
        LanguageSystem::NumberExtension::FormatIntShortened(amount, *languageController, ThousandLimit, 1));
}

void BoxView::Spend() {
    inventorySystem->Spend(itemType, 1, AnalyticsSystem::AnalyticsConstants::AnalyticsBox);
}

} // namespace Com::Pelvanto::Nyra::Economy
