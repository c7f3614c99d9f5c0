/*
 * Weighs what objects cost against the balances in a SystemWrapper. Asked totals an object's lines
 * per currency, and both the CanPay checks and the share held are built on that total.
 * GetFirstObject adds the shares up to rank the unrepaired objects. Nothing is cached, so each
 * call sees the current balances.
 */
#include "home/meta/repair/MetaGameLevelModelExtensions.h"

#include "core/util/FindBy.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/inventory/InventorySystem.h"
#include "platform/math/Math.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::MetaGame::MetaGameLevelModelExtensions {

using LevelSystem::MetaGameFixItemModel;

namespace {

// Lines of the same currency add up: 3 and 4 give 7. A currency without a line gives 0.
float Asked(const MetaGameObjectModel& object, CurrencyType currency) {
    float sum = 0;
    for (const MetaGameFixItemModel& line : object.fixItems) {
        sum += line.currency == currency ? line.amount : 0;
    }
    return sum;
}

// A currency that isn't asked counts as a full 1, so the sum runs from 0 to 10 over the ten
// currencies. An object asking only 100 gold, with 50 held, scores 0.5 + 9 = 9.5.
float Nearness(const MetaGameObjectModel& object, const SystemWrapper& systems) {
    float sum = 0;
    for (const CurrencyType currency : MetaCurrencies) {
        sum += GetFixItemPercentForCurrency(object, currency, systems);
    }
    return sum;
}

/// Each currency votes for the challenger when it asks none of it, or less than the holder does.
bool WinsVote(const MetaGameObjectModel& challenger, const MetaGameObjectModel& holder) {
    // Ten votes of +1 or -1 mean the challenger needs at least six; at five each the holder stays.
    // Equal amounts count against the challenger.
    int score = 0;
    for (const CurrencyType currency : MetaCurrencies) {
        const auto* own = Util::FindBy(challenger.fixItems, &MetaGameFixItemModel::currency, currency);
        const auto* other = Util::FindBy(holder.fixItems, &MetaGameFixItemModel::currency, currency);
        score += own == nullptr || (other != nullptr && own->amount < other->amount) ? 1 : -1;
    }
    return score > 0;
}

} // namespace

float SystemWrapper::Held(CurrencyType currency) const {
    if (currency == CurrencyType::Gold) {
        return goldSystem.Amount().Value();
    }
    if (currency == CurrencyType::Star) {
        return static_cast<float>(starSystem.Amount().Value());
    }
    // IsItem is checked first, so ToItem is only asked about currencies that are items.
    return IsItem(currency) ? static_cast<float>(inventorySystem.GetAmount(ToItem(currency))) : 0;
}

// One handler serves three sources, so it can run several times for one purchase and must bear
// repetition.
void SystemWrapper::OnChanged(Lifetime& lifetime, const std::function<void()>& handler) const {
    goldSystem.Amount().Changed().Subscribe(lifetime, handler);
    starSystem.Amount().Changed().Subscribe(lifetime, handler);
    inventorySystem.Inventory().Replaced().Subscribe(lifetime, handler);
}

float GetFixItemPercentForCurrency(const MetaGameObjectModel& object, CurrencyType currency,
                                   const SystemWrapper& systems) {
    const float asked = Asked(object, currency);
    // The test also guards the division. Holding 30 of 40 gives 0.75, and 50 of 40 is capped at 1.
    return asked > 0 ? Clamp01(systems.Held(currency) / asked) : 1;
}

bool CanPay(const MetaGameObjectModel& object, CurrencyType currency, const SystemWrapper& systems) {
    return systems.Held(currency) >= Asked(object, currency);
}

bool CanPay(const MetaGameObjectModel& object, const SystemWrapper& systems) {
    // An object without cost lines passes, as all_of is true for an empty range.
    return std::ranges::all_of(object.fixItems,
                               [&](const auto& line) { return CanPay(object, line.currency, systems); });
}

int GetFirstObject(const MetaGameLevelModel& level, const SystemWrapper& systems) {
    if (level.isCompleted || level.metaGameObjects.empty()) {
        return NoObject;
    }
    const MetaGameObjectModel* chosen = &level.metaGameObjects.front();
    // Below any possible nearness, so the first unrepaired object always replaces the starting
    // choice.
    float best = -1;
    for (const MetaGameObjectModel& object : level.metaGameObjects) {
        if (level.completedObjects.Contains(object.id)) {
            continue;
        }
        const float nearness = Nearness(object, systems);
        const bool isTie = Approximately(nearness, best);
        // On equal nearness fewer cost lines win, and failing that the vote decides. With 9.5
        // each, an object with one line beats one with two.
        if (isTie ? object.fixItems.size() < chosen->fixItems.size() : nearness > best) {
            chosen = &object;
            best = nearness;
        } else if (isTie && WinsVote(object, *chosen)) {
            chosen = &object;
        }
    }
    return chosen->id;
}

const MetaGameObjectModel* FindUnrepaired(const MetaGameLevelModel& level, int objectId) {
    if (level.isCompleted || level.completedObjects.Contains(objectId)) {
        return nullptr;
    }
    return Util::FindBy(level.metaGameObjects, &MetaGameObjectModel::id, objectId);
}

// Building 2, level 3, object 7 gives "MetaGame_Building_2_Level_3_Object_7".
std::string NameTag(const MetaGameObjectModel& object) {
    return fmt::format("MetaGame_Building_{}_Level_{}_Object_{}", object.buildingId, object.levelId, object.id);
}

} // namespace Com::Pelvanto::Nyra::MetaGame::MetaGameLevelModelExtensions
