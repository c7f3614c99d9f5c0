/*
 * Lists the held items that are not boxes, one pooled view for each. The list and the counts are
 * read during opening, after the base popup's own opening step, so a change made while the popup
 * is open shows only at the next opening. When nothing is held, a separate node is shown instead.
 */
#include "core/util/MemoryPool.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/inventory/InventorySystem.h"
#include "economy/inventory/views/InventoryItemView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::Economy {

/// The building materials that the player holds as it opens, the most plentiful first.
class InventoryPopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override {
        BaseTweenAnimatedPopup::Describe(fields);
        fields.Required("noItemsText", noItemsText);
        fields.Required("inventoryItemPool", inventoryItemPool);
    }

    void Inject(Container& services) override {
        BaseTweenAnimatedPopup::Inject(services);
        services.Fill(inventorySystem);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BaseTweenAnimatedPopup::OnOpening(args);
        const std::vector<ItemType> items = HeldMaterials();
        inventoryItemPool.DespawnAll();
        for (const ItemType item : items) {
            InventoryItemView& view = inventoryItemPool.Spawn();
            // A pooled view may come back at any place among its siblings; moving each to the end
            // in turn gives the order of the list.
            view.GetNode().SetAsLastSibling();
            view.Initialize(item, inventorySystem->GetAmount(item));
        }
        noItemsText->SetActive(items.empty());
    }

private:
    std::vector<ItemType> HeldMaterials() const {
        std::vector<ItemType> items = EnumValues<ItemType>();
        std::erase_if(items, [this](ItemType item) { return IsBox(item) || !inventorySystem->HasAmount(item, 1); });
        // Negating the count puts the largest first, and the name settles ties: counts 5, 9 and 5
        // come out as 9, 5, 5.
        std::ranges::sort(
            items, {}, [this](ItemType item) { return std::pair(-inventorySystem->GetAmount(item), EnumName(item)); });
        return items;
    }

    Ref<Node> noItemsText;
    Revizidur::Pool::MonoMemoryPool<InventoryItemView> inventoryItemPool;
    Service<InventorySystem> inventorySystem;
};

NYRA_COMPONENT(InventoryPopup)

} // namespace Com::Pelvanto::Nyra::Economy
