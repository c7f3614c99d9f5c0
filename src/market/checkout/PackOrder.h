#pragma once

#include "market/catalogue/MarketPackModel.h"
#include "market/offers/OfferStep.h"

namespace Com::Pelvanto::Nyra::Market {

/// A pack as it was when the player chose it. This is what is granted, whatever becomes of the catalogue meanwhile.
struct PackOrder {
    PackOrder() = default;
    explicit PackOrder(MarketPackModel chosen, std::optional<OfferStep> step = {})
        : pack(std::move(chosen)), step(step) {
        pack.countdown = nullptr;
    }

    MarketPackModel pack;
    /// For a pack of an offer.
    std::optional<OfferStep> step;

    void DescribeJson(auto& members) {
        members("pack", pack);
        members("step", step);
    }
};

} // namespace Com::Pelvanto::Nyra::Market
