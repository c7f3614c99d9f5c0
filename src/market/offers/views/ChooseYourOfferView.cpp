#include "market/MarketManager.h"
#include "market/offers/views/MultiOfferView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

/// A pack that can be bought once while the others stay on sale, and is then ticked off.
class ChooseYourOfferView final : public MultiOfferView {
public:
    void Describe(Fields& fields) override {
        MultiOfferView::Describe(fields);
        fields.Required("boughtMark", boughtMark);
    }

    void Refresh() override {
        MultiOfferView::Refresh();
        boughtMark->SetActive(marketManager->Rotation().IsBought(Pack()));
    }

private:
    Ref<Node> boughtMark;
};

NYRA_COMPONENT(ChooseYourOfferView)

} // namespace Com::Pelvanto::Nyra::Market
