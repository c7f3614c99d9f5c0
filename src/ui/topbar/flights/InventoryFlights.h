#pragma once

#include "core/util/Prelude.h"
#include "economy/currency/CurrencyType.h"
#include "platform/async/Finally.h"
#include "platform/particles/ParticleSystem.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Com::Pelvanto::Nyra::TopBar {

/// What the inventory's gains and spends have in common: several can be in the air, each showing its item's icon.
class InventoryFlights final : public Owner {
public:
    void Inject(Container& services);

    /// Counts a flight as under way for as long as the result is held.
    Finally Begin();
    /// Holds the flight just begun back behind the others, then gives its particles their number and icon. Without
    /// the icon, they fly unseen.
    Task<> Prepare(Ref<ParticleSystem> particles, Economy::CurrencyType currency, int particleCount,
                   CancellationToken token = {});

private:
    Task<SpritePtr> LoadIcon(Economy::CurrencyType currency, CancellationToken token);

    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    int count = 0;
};

} // namespace Com::Pelvanto::Nyra::TopBar
