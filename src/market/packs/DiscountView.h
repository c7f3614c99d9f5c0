#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Com::Pelvanto::Nyra::Market {

/// The badge that says "-30%".
class DiscountView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes a fraction. Without a discount the badge is hidden.
    void Set(float discount);

private:
    Ref<Label> amountText;
};

} // namespace Com::Pelvanto::Nyra::Market
