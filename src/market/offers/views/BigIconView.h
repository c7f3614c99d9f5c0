#pragma once

#include "market/catalogue/MarketPackModel.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Com::Pelvanto::Nyra::Market {

class PackPicture;

/// The large icon of any item, with its amount, and a badge when it is doubled or unlimited.
class BigIconView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Shows the view. An item that is no currency is logged, and hides it.
    void SetIcon(const MarketItemModel& item);
    Economy::CurrencyType Currency() const { return currency; }

private:
    Ref<PackPicture> icon;
    Ref<Node> x2Icon;
    Ref<Node> unlimitedIcon;
    Ref<Label> amountText;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Economy::CurrencyType currency = Economy::CurrencyType::Gold;
};

} // namespace Com::Pelvanto::Nyra::Market
