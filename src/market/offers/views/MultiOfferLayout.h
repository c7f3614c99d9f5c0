#pragma once

#include "market/catalogue/MarketPackModel.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::Market {

class BigIconView;

/// An arrangement of slots for the items of a pack.
class MultiOfferLayout : public Component {
public:
    void Describe(Fields& fields) override;

    /// Items beyond the last slot are logged and left out.
    virtual void SetItems(const std::vector<MarketItemModel>& items);
    void Hide() const { SetActive(false); }

private:
    std::vector<Ref<BigIconView>> icons;
};

} // namespace Com::Pelvanto::Nyra::Market
