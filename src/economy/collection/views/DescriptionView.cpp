/*
 * Fills the enlarged card and its texts from one model, then makes the whole view visible. The
 * name is looked up here and set as finished text, while the rarity and description are handed
 * over as language tags.
 */
#include "economy/collection/views/DescriptionView.h"

#include "content/language/ILanguageController.h"
#include "content/language/LanguageBase.h"
#include "economy/collection/CardLooks.h"
#include "economy/collection/views/AlbumCardView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Economy {

NYRA_COMPONENT(DescriptionView)

void DescriptionView::Describe(Fields& fields) {
    fields.Required("cardView", cardView);
    fields.Required("nameText", nameText);
    fields.Required("rarityText", rarityText);
    fields.Required("descriptionText", descriptionText);
}

void DescriptionView::Inject(Container& services) {
    services.Fill(languageController);
}

void DescriptionView::Show(const CollectionItemModel& item) {
    // No handler is passed, so a tap on the enlarged card does not open another description.
    cardView->Initialize(item);
    nameText->SetText(languageController->GetText(CardLooks::NameTag(item)));
    // A card with the id "fox" uses the tag "fox_description".
    descriptionText->SetTag(item.collectableId + "_description");
    rarityText->SetTag(EnumName(CardLooks::ShownRarity(item)));
    SetActive(true);
}

} // namespace Com::Pelvanto::Nyra::Economy
