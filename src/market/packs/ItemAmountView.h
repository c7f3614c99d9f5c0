/*
 * An amount view is found by its currency and then shown or hidden as a whole; subclasses change
 * how the amount reads.
 */
#pragma once

#include "economy/currency/CurrencyType.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}
namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Market {

/// The icon of one currency in a pack, with its amount.
class ItemAmountView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Economy::CurrencyType Currency() const { return currency; }
    Vec3 GetIconPosition() const { return icon->Position(); }

    // An override should call this version, which also makes the view visible.
    virtual void Show(int amount);
    void Hide() const { SetActive(false); }

protected:
    Ref<Label> amountText;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;

private:
    // Lookups stop at the first match, so the views of one list should differ in currency.
    Economy::CurrencyType currency = Economy::CurrencyType::Gold;
    Ref<Node> icon;
};

} // namespace Com::Pelvanto::Nyra::Market
