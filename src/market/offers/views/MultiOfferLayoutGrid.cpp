#include "market/offers/views/MultiOfferLayout.h"
#include "platform/scene/Fields.h"
#include "platform/ui/GridLayout.h"

namespace Com::Pelvanto::Nyra::Market {

/// Slots in a grid, which is spaced one way for exactly four items and another way for more.
class MultiOfferLayoutGrid final : public MultiOfferLayout {
public:
    void Describe(Fields& fields) override {
        MultiOfferLayout::Describe(fields);
        fields.Required("packLayout", packLayout);
        fields.Required("packPadding", packPadding);
        fields.Required("packSpacing", packSpacing);
    }

    void SetItems(const std::vector<MarketItemModel>& items) override {
        const size_t row = items.size() == SquareCount ? 0 : 1;
        packLayout->SetPadding(packPadding.at(row));
        packLayout->SetSpacing(packSpacing.at(row));
        MultiOfferLayout::SetItems(items);
    }

private:
    static constexpr size_t SquareCount = 4;

    Ref<GridLayout> packLayout;
    std::vector<Padding> packPadding;
    std::vector<Vec2> packSpacing;
};

NYRA_COMPONENT(MultiOfferLayoutGrid)

} // namespace Com::Pelvanto::Nyra::Market
