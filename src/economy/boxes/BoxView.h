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
class LanguageBase;
} // namespace Revizidur::LanguageSystem

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Economy {

class InventorySystem;

/// One kind of box: how many the player has, and the button that opens one.
class BoxView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Follows the inventory for as long as `shown` lasts.
    void Initialize(Lifetime& shown);
    void Click();

private:
    void SetAmount();
    void Spend();

    ItemType itemType = ItemType::BasicBox;
    Ref<Revizidur::LanguageSystem::LanguageBase> nameLabel;
    Ref<Label> amountText;
    Service<InventorySystem> inventorySystem;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Manager::GameManager> gameManager;
};

} // namespace Com::Pelvanto::Nyra::Economy
