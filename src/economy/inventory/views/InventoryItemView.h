/*
 * Declares a row that a pool can reuse: the scene supplies its parts through Describe, the
 * container its language service through Inject, and Initialize then fills it for one item kind.
 */
#pragma once

#include "core/util/Prelude.h"
#include "economy/currency/CurrencyType.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Economy {

class RewardAmountView;

/// One building material in the player's bag.
class InventoryItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Call it after Describe and Inject; calling it again replaces what the view shows.
    void Initialize(ItemType itemType, int count);

private:
    /// Its picture and its name.
    Ref<RewardAmountView> item;
    Ref<Label> amountText;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
};

} // namespace Com::Pelvanto::Nyra::Economy
