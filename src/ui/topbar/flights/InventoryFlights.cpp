/*
 * Spaces out overlapping flights and dresses their particles. Begin must come before Prepare,
 * because the delay is worked out from a count that already includes the new flight.
 */
#include "ui/topbar/flights/InventoryFlights.h"

#include "content/assets/IAssetLoader.h"
#include "core/util/PelvantoLogger.h"
#include "economy/views/CurrencyIcon.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"

namespace Com::Pelvanto::Nyra::TopBar {

namespace {

constexpr double Stagger = 0.1;
constexpr double StaggerLead = 0.001;

} // namespace

void InventoryFlights::Inject(Container& services) {
    services.Fill(assetLoader);
}

Finally InventoryFlights::Begin() {
    ++count;
    return Finally(Guard([this] { --count; }));
}

Task<> InventoryFlights::Prepare(Ref<ParticleSystem> particles, Economy::CurrencyType currency, int particleCount,
                                 CancellationToken token) {
    if (count > 1) {
        // With two flights under way the new one waits 2 * 0.1 - 0.001 = 0.199 seconds, with three
        // 0.299. A lone flight does not wait.
        co_await Delay(count * Stagger - StaggerLead, Clock::Unscaled, token);
    }
    const SpritePtr icon = co_await LoadIcon(currency, token);
    // The particle system needs at least one burst, and only the first is changed.
    particles->Settings().bursts.at(0).count = particleCount;
    particles->Settings().sprites = {icon};
}

Task<SpritePtr> InventoryFlights::LoadIcon(Economy::CurrencyType currency, CancellationToken token) {
    try {
        co_return co_await Economy::LoadCurrencyIcon(*assetLoader, currency, token);
    } catch (const OperationCancelled&) {
        // Passed on ahead of the general handler, so that a cancelled flight ends here and does
        // not go on without an icon.
        throw;
    } catch (const std::exception&) {
        PelvantoLogger::LogException(std::current_exception());
    }
    co_return nullptr;
}

} // namespace Com::Pelvanto::Nyra::TopBar
