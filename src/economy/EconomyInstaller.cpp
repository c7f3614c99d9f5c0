/*
 * Registers the economy's configuration data and systems with a container, in two steps that a
 * caller runs separately: the balances with boosters, inventory, debts and loot, and the daily
 * reward. Both steps bind their data ahead of the classes. Neither keeps state of its own, so what
 * they set up lives in the container passed in.
 */
#include "economy/EconomyInstaller.h"

#include "content/language/ILanguageController.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/util/ScriptableConfiguration.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/balances/ObjectSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/boosters/BoosterSystem.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "economy/collection/CollectionSystem.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/daily/DailyRewardManager.h"
#include "economy/debts/DebtLedger.h"
#include "economy/energy/EnergySystem.h"
#include "economy/inventory/InventorySystem.h"
#include "economy/loot/BoxHelper.h"
#include "economy/loot/LevelRewardHelper.h"
#include "engagement/notifications/ILocalNotificationController.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Economy::EconomyInstaller {

using Util::Singleton::BindConfiguration;

void InstallCurrency(Container& container) {
    BindConfiguration<CollectionData>(container);
    BindConfiguration<BoxData>(container);
    BindConfiguration<LevelRewardData>(container);

    // The order here is not the order of need: HintSystem takes a CurrencyModifierSystem in its
    // constructor, and that is bound two lines after it.
    container.Bind<GoldSystem>();
    container.Bind<HintSystem>();
    container.Bind<EnergySystem>();
    container.Bind<CurrencyModifierSystem>();
    container.Bind<StarSystem>();
    container.Bind<ObjectSystem>();
    container.Bind<BoosterSystem>();
    container.Bind<InventorySystem>();
    container.Bind<DebtLedger>();
    container.BindLazy<CurrencyHelper>();
    container.BindLazy<CollectionSystem>();
    container.BindLazy<BoxHelper>();
    container.BindLazy<LevelRewardHelper>();
}

// Separate from InstallCurrency, whose stated needs do not include the popup controller, so the
// balances can be installed without it.
void InstallDailyReward(Container& container) {
    BindConfiguration<DailyRewardData>(container);
    container.Bind<DailyRewardManager>();
}

} // namespace Com::Pelvanto::Nyra::Economy::EconomyInstaller
