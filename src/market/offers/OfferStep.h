#pragma once

namespace Com::Pelvanto::Nyra::Market {

/// One pack of one run of an offer.
struct OfferStep {
    int turn = 0;
    /// Among the offer's packs.
    int position = 0;

    void DescribeJson(auto& members) {
        members("turn", turn);
        members("position", position);
    }
};

} // namespace Com::Pelvanto::Nyra::Market
