/*
 * Binds the ad controller, and optionally the mediation wrapper beneath it. The controller's
 * factory looks the wrapper up when it runs, not at installation.
 */
#include "market/ads/AdInstallers.h"

#include "market/ads/AdController.h"
#include "market/ads/AudienceNetworkManager.h"
#include "market/ads/IronsourceWrapper.h"
#include "platform/inject/Container.h"

namespace Revizidur::AdSystem {

void AdInstaller::Install(Container& container) {
    container.BindFactory<AdController, IAdController>(
        [](Container& self) { return std::make_unique<AdController>(self.Find<IAdWrapper>()); });
}

void IronsourceAdInstaller::Install(Container& container, IronsourceConfig config) {
    container.Bind<AudienceNetworkManager>();
    // The closure keeps its own config, because the factory may run after Install has returned.
    container.BindFactory<IronsourceWrapper, IAdWrapper>(
        [config = std::move(config)](Container& self) { return self.Create<IronsourceWrapper>(config); });
    AdInstaller::Install(container);
}

} // namespace Revizidur::AdSystem
