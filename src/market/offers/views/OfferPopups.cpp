// The offers whose packs stand side by side. They differ only in their rules and their templates.
#include "market/offers/views/BaseOfferPopup.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

/// Two or three packs, of which one can be bought.
class MultiOfferPopup final : public BaseOfferPopup {};

/// Packs that can each be bought once; the last stands for all the others.
class ChooseYourOfferPopup final : public BaseOfferPopup {};

NYRA_COMPONENT(MultiOfferPopup)
NYRA_COMPONENT(ChooseYourOfferPopup)

} // namespace Com::Pelvanto::Nyra::Market
