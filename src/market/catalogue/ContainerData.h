// The built-in catalogue, which serves whenever the live market has brought none.
#pragma once

#include "market/catalogue/OfferModel.h"

namespace Platform {
class Fields;
}

namespace Com::Pelvanto::Nyra::Market {

struct MarketContainerData {
    static constexpr std::string_view ResourceName = "MarketContainerData";

    std::vector<MarketPackModel> marketPacks;

    void Describe(Fields& fields);
};

struct OfferContainerData {
    static constexpr std::string_view ResourceName = "OfferContainerData";

    std::vector<OfferModel> offers;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::Market
