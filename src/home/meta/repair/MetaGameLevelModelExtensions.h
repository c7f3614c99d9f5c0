#pragma once

#include "platform/async/Lifetime.h"
#include "progression/models/MetaGameModels.h"

namespace Com::Pelvanto::Nyra::Economy {
class GoldSystem;
class InventorySystem;
class StarSystem;
} // namespace Com::Pelvanto::Nyra::Economy

/// What repairs cost, set against what the player holds. Shares run from 0 to 1.
namespace Com::Pelvanto::Nyra::MetaGame::MetaGameLevelModelExtensions {

using Economy::CurrencyType;
using LevelSystem::MetaGameLevelModel;
using LevelSystem::MetaGameObjectModel;

inline constexpr int NoObject = -1;

inline constexpr std::array MetaCurrencies{
    CurrencyType::Gold, CurrencyType::Star,  CurrencyType::Cloth,  CurrencyType::Hammer, CurrencyType::Iron,
    CurrencyType::Oil,  CurrencyType::Paint, CurrencyType::Rubber, CurrencyType::Screw,  CurrencyType::Tape};

/// The balances that pay for repairs.
class SystemWrapper {
public:
    SystemWrapper(const Economy::GoldSystem& goldSystem, const Economy::StarSystem& starSystem,
                  const Economy::InventorySystem& inventorySystem)
        : goldSystem(goldSystem), starSystem(starSystem), inventorySystem(inventorySystem) {}

    /// 0 for a currency that pays for no repair.
    float Held(CurrencyType currency) const;
    void OnChanged(Lifetime& lifetime, const std::function<void()>& handler) const;

private:
    const Economy::GoldSystem& goldSystem;
    const Economy::StarSystem& starSystem;
    const Economy::InventorySystem& inventorySystem;
};

/// The share held of all that the object asks in one currency; 1 when it asks none.
float GetFixItemPercentForCurrency(const MetaGameObjectModel& object, CurrencyType currency,
                                   const SystemWrapper& systems);
bool CanPay(const MetaGameObjectModel& object, CurrencyType currency, const SystemWrapper& systems);
bool CanPay(const MetaGameObjectModel& object, const SystemWrapper& systems);

/// The object that the player is nearest to affording, or NoObject when the level is complete.
int GetFirstObject(const MetaGameLevelModel& level, const SystemWrapper& systems);

/// Null when the level has no such object, or it is repaired already.
const MetaGameObjectModel* FindUnrepaired(const MetaGameLevelModel& level, int objectId);

/// The tag of the object's name, which also names it in analytics.
std::string NameTag(const MetaGameObjectModel& object);

} // namespace Com::Pelvanto::Nyra::MetaGame::MetaGameLevelModelExtensions
