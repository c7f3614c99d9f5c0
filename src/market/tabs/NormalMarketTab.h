#pragma once

#include "market/tabs/BaseMarketTab.h"

namespace Com::Pelvanto::Nyra::Market {

/// A tab whose packs all have the same kind of tile: gold, energy, hints and boosters.
class NormalMarketTab : public BaseMarketTab {
public:
    void Describe(Fields& fields) override;

protected:
    Task<Ref<BaseMarketPackView>> CreateMarketPackView(std::string id) override;

private:
    Ref<BaseMarketPackView> prefab;
};

} // namespace Com::Pelvanto::Nyra::Market
