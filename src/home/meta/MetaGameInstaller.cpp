/*
 * Registers two services of the repair game with the home scene's container, so that components
 * there can have them injected.
 */
#include "home/meta/MetaGameInstaller.h"

#include "core/analytics/AnalyticsManager.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/debts/DebtLedger.h"
#include "economy/inventory/InventorySystem.h"
#include "home/meta/repair/MetaGameLevelModelExtensions.h"
#include "home/meta/repair/RepairRecorder.h"
#include "liveops/weekly/IWeeklyScoreManager.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::MetaGame {

NYRA_COMPONENT(MetaGameInstaller)

void MetaGameInstaller::InstallBindings(Container& container) {
    // MetaGameManager gets this one as `systems`, and uses it to choose the next repair, to judge
    // whether it can be paid, and to hear of changes.
    container.Bind<MetaGameLevelModelExtensions::SystemWrapper>();
    container.Bind<RepairRecorder>();
}

} // namespace Com::Pelvanto::Nyra::MetaGame
