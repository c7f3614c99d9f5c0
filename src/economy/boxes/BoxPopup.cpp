/*
 * Ties two box panels to one shared odds table: each opening starts both panels afresh, and two
 * named actions show the table for their own box type.
 */
#include "economy/boxes/BoxPopup.h"

#include "content/audio/Sounds.h"
#include "economy/boxes/BoxProbabilityView.h"
#include "economy/boxes/BoxView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Economy {

NYRA_COMPONENT(BoxPopup)

void BoxPopup::Describe(Fields& fields) {
    BaseTweenAnimatedPopup::Describe(fields);
    fields.Required("basicBox", basicBox);
    fields.Required("premiumBox", premiumBox);
    fields.Required("boxProbabilityView", boxProbabilityView);
    fields.Action("BasicBoxItemProbabilitiesClick", [this] { ShowProbabilities(ItemType::BasicBox); });
    fields.Action("PremiumBoxItemProbabilitiesClick", [this] { ShowProbabilities(ItemType::PremiumBox); });
}

Task<> BoxPopup::OnOpening(PopupSystem::PopupArgs args) {
    co_await BaseTweenAnimatedPopup::OnOpening(args);
    // WhileOpen bounds the panels' inventory subscriptions, so each opening subscribes anew
    // without adding to those of the last one.
    basicBox->Initialize(WhileOpen());
    premiumBox->Initialize(WhileOpen());
    // A table left showing when the popup last closed would otherwise still cover it.
    boxProbabilityView->Hide();
}

void BoxPopup::ShowProbabilities(ItemType boxType) {
    PlaySoundFx(SoundSystem::Sounds::Click);
    boxProbabilityView->Show(boxType);
}

} // namespace Com::Pelvanto::Nyra::Economy
