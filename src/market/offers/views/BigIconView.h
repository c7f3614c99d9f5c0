#pragma once

#include "economy/currency/CurrencyType.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::Market {

class PackPicture;

/// The large icon of any currency, with a badge when it is doubled or unlimited.
class BigIconView final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(float amount, Economy::CurrencyType currency);

private:
    Ref<PackPicture> icon;
    Ref<Node> x2Icon;
    Ref<Node> unlimitedIcon;
};

} // namespace Com::Pelvanto::Nyra::Market
