/*
 * Holds the market's packs and keeps their states, countdowns and purchase record in step. New
 * packs come in through Replace and get their state from Process, which applies PackRules to each
 * one, saves the record and then tells subscribers. StartPack opens a pack that is waiting for its
 * offer, and Target notes in the record whose conditions hold.
 */
#include "market/catalogue/PackCatalogue.h"

#include "core/util/Countdown.h"
#include "core/util/DateTimeHelper.h"
#include "market/catalogue/MarketPrefs.h"
#include "market/catalogue/PackRules.h"
#include "market/targeting/Condition.h"

namespace Com::Pelvanto::Nyra::Market {

using Revizidur::TimeSystem::DateTimeHelper::GetTime;

namespace {

// A free pack counts while it can be claimed, and any other pack only while a countdown runs.
bool IsLimitedPromotion(const PackPtr& pack) {
    return pack->marketPackType == MarketPackType::Free ? pack->packState == PackState::CanBuy
                                                        : pack->countdown != nullptr;
}

} // namespace

PackCatalogue::PackCatalogue(MarketPrefs& prefs, std::function<void()> onExpired)
    : prefs(prefs), onExpired(std::move(onExpired)) {}

std::shared_ptr<MarketPackModel> PackCatalogue::Find(std::string_view storeId) const {
    const auto found = std::ranges::find(packs, storeId, &MarketPackModel::ProcessedStoreId);
    return found == packs.end() ? nullptr : *found;
}

void PackCatalogue::Replace(const std::vector<MarketPackModel>& newPacks) {
    for (const auto& old : std::exchange(packs, {})) {
        // Others may still hold the old pack, so its countdown is dropped here and does not live
        // on with it.
        old->countdown = nullptr;
    }
    for (const MarketPackModel& pack : newPacks) {
        packs.push_back(std::make_shared<MarketPackModel>(pack));
    }
}

void PackCatalogue::Process() {
    for (const auto& pack : packs) {
        Process(*pack);
    }
    // Saved once after the loop, not per pack. Subscribers are told last, so they see finished
    // states and a stored record.
    prefs.Save();
    hasLimitedPromotion.SetAndNotify(std::ranges::any_of(packs, IsLimitedPromotion));
    onRefresh.Publish();
}

void PackCatalogue::StartPack(std::string_view storeId) {
    const auto pack = Find(storeId);
    if (!pack || pack->packState != PackState::CanOffer) {
        return;
    }
    pack->packState = PackState::CanBuy;
    if (pack->timeLeft >= 0) {
        // The window has to open before the pack is processed, so that its state and countdown are
        // worked out with the window in the record.
        PackRules(*pack, prefs, GetTime()).StartWindow();
        Process(*pack);
        prefs.Save();
        onRefresh.Publish();
    }
}

// Changes the record in memory only; Process() writes it. A condition that fails matters only if
// it held before, because otherwise nothing has changed for that pack.
bool PackCatalogue::Target(const UserAttributesData& profile) {
    bool isAffected = false;
    for (const auto& pack : packs) {
        const std::string id = pack->ProcessedStoreId();
        if (pack->conditionStr.empty()) {
            continue;
        }
        if (CheckCondition(pack->conditionStr, profile)) {
            prefs.satisfiedPacks.Add(id);
            isAffected = true;
        } else if (prefs.satisfiedPacks.Contains(id)) {
            prefs.satisfiedPacks.Remove(id);
            isAffected = true;
        }
    }
    return isAffected;
}

void PackCatalogue::Process(MarketPackModel& pack) {
    PackRules(pack, prefs, GetTime()).Process();
    // Replaces the countdown at every processing. With 90000 left, a new one runs for 90 seconds;
    // with 0 or less there is none.
    pack.countdown =
        pack.updatedTimeLeft > 0 ? std::make_shared<Util::Countdown>(pack.updatedTimeLeft, onExpired) : nullptr;
}

} // namespace Com::Pelvanto::Nyra::Market
