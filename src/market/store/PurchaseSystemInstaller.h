/*
 * Binds PurchaseController to its interface; the factory keeps the product list and passes a copy
 * to each controller that it creates.
 */
#pragma once

#include "market/store/PurchaseController.h"
#include "platform/inject/Container.h"

namespace Revizidur::PurchaseSystem::PurchaseSystemInstaller {

inline void Install(Container& container, std::vector<IAPProduct> products = {}) {
    container.BindFactory<PurchaseController, IPurchaseController>(
        [products = std::move(products)](Container& self) { return self.Create<PurchaseController>(products); });
}

} // namespace Revizidur::PurchaseSystem::PurchaseSystemInstaller
