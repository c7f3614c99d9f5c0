#include "market/offers/views/BaseOfferView.h"
#include "market/offers/views/BigIconView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

/// A step of a rolling offer. It shows the pack's first item, and a lock unless it is the next to be had.
class RollingOfferView final : public BaseOfferView {
public:
    void Describe(Fields& fields) override {
        BaseOfferView::Describe(fields);
        fields.Required("bigIcon", bigIcon);
        fields.Required("lockObject", lockObject);
    }

    void Refresh() override {
        BaseOfferView::Refresh();
        // The step that has just been bought slides away unlocked.
        lockObject->SetActive(!CanBuy() && !IsSelling());
    }

private:
    void SetAmount(const MarketPackModel& pack) override {
        bigIcon->SetActive(false);
        if (!pack.marketItems.empty()) {
            bigIcon->SetIcon(pack.marketItems.front());
        }
    }

    Ref<BigIconView> bigIcon;
    Ref<Node> lockObject;
};

NYRA_COMPONENT(RollingOfferView)

} // namespace Com::Pelvanto::Nyra::Market
