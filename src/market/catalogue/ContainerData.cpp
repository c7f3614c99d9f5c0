/*
 * Registers the two built-in catalogue structs as data and describes each by one required list,
 * packs in one and offers in the other.
 */
#include "market/catalogue/ContainerData.h"

#include "core/util/JsonField.h"
#include "platform/assets/DataRegistry.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_DATA(MarketContainerData)
NYRA_DATA(OfferContainerData)

void MarketContainerData::Describe(Fields& fields) {
    fields.Required("marketPacks", marketPacks);
}

void OfferContainerData::Describe(Fields& fields) {
    fields.Required("offers", offers);
}

} // namespace Com::Pelvanto::Nyra::Market
