/*
 * Offers the player's profile in two ways, as an object to read at any moment and as a subject
 * that publishes it after updates. Events from the game's systems drive private handlers, which
 * change the one profile in place, save it where a stored member changed, and publish it.
 */
#pragma once

#include "market/targeting/UserAttributesData.h"
#include "platform/async/Subject.h"
#include "platform/inject/Container.h"

namespace Revizidur::PurchaseSystem {
// Declarations are enough for these types, as the header uses them only by reference.
class IPurchaseController;
struct FailReason;
} // namespace Revizidur::PurchaseSystem
namespace Com::Pelvanto::Nyra::Economy {
class EnergySystem;
class GoldSystem;
class HintSystem;
class InventorySystem;
class StarSystem;
} // namespace Com::Pelvanto::Nyra::Economy
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
struct LevelModel;
} // namespace Com::Pelvanto::Nyra::LevelSystem
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Market {

/// Keeps the player's profile up to date, and publishes it from the moment the progress has been loaded.
class UserAttributesController final : public Owner, public IDisposable {
public:
    UserAttributesController(Economy::GoldSystem& goldSystem, Economy::EnergySystem& energySystem,
                             Economy::HintSystem& hintSystem, Economy::StarSystem& starSystem,
                             Economy::InventorySystem& inventorySystem,
                             LevelSystem::ILevelSystemController& levelSystemController,
                             Manager::GameManager& gameManager,
                             Revizidur::PurchaseSystem::IPurchaseController& purchaseController);

    // Gives the live object, whose contents change with later refreshes; copy it to keep a state.
    // Until the progress is loaded, only the stored members have real values.
    const UserAttributesData& UserAttributes() const { return profile; }
    const Subject<UserAttributesData>& OnUserAttributes() const { return onUserAttributes; }

    /// Stamps the end of the run.
    void Dispose() override;

private:
    void Initialize();
    void OnAttribute();
    void ReadBalances();
    void ReadProgress();
    void ReadDates();
    void OnLevelCompleted(const LevelSystem::LevelModel& level);
    void OnPurchaseFail(const Revizidur::PurchaseSystem::FailReason& failure);
    // The flag must be a member of the profile, because it is the profile that is then saved and
    // published.
    void Raise(bool& flag);
    void Save() const;

    // None of these systems is owned, and later events read them again, so they must outlive this
    // object.
    Economy::GoldSystem& goldSystem;
    Economy::EnergySystem& energySystem;
    Economy::HintSystem& hintSystem;
    Economy::StarSystem& starSystem;
    Economy::InventorySystem& inventorySystem;
    LevelSystem::ILevelSystemController& levelSystemController;
    Manager::GameManager& gameManager;
    UserAttributesData profile;
    Subject<UserAttributesData> onUserAttributes;
    // Holds back publication by purchase events until the first full reading.
    bool isInitialized = false;
};

} // namespace Com::Pelvanto::Nyra::Market
