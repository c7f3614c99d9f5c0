#include "platform/scene/Fields.h"
#include "ui/topbar/balances/DoubleView.h"
#include "ui/topbar/flights/AddAnimation.h"

namespace Com::Pelvanto::Nyra::TopBar {

/// Flies double gold into its badge, which comes up to wait for it.
class DoubleAddAnimation final : public AddAnimation {
public:
    void Describe(Fields& fields) override {
        AddAnimation::Describe(fields);
        fields.Required("doubleView", doubleView);
    }

    Task<> Animate(Economy::CurrencyType currency, int amount, Vec3 position, CancellationToken token) override {
        doubleView->ShowAndWait();
        return AddAnimation::Animate(currency, amount, position, std::move(token));
    }

private:
    Ref<DoubleView> doubleView;
};

NYRA_COMPONENT(DoubleAddAnimation)

} // namespace Com::Pelvanto::Nyra::TopBar
