/*
 * Loads and saves the market's record, and builds a first one from two older lists when none can
 * be read. Reading those lists also deletes them, so Load saves the new record straight away.
 */
#include "market/catalogue/MarketPrefs.h"

#include "core/config/StoredJson.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace Util::Config;
using namespace Util::Constants;

namespace {

/// Reads a comma-separated list, and deletes its key.
std::vector<std::string> TakeList(std::string_view key) {
    // Must be a named variable, as the pieces below are views into it.
    const std::string text = ConfigManager::Get().GetString(key);
    ConfigManager::Get().DeleteKey(key);
    std::vector<std::string> ids;
    for (const auto piece : std::views::split(text, ',')) {
        // Skips the gaps between commas: "a,,b" gives "a" and "b", and an empty text gives an
        // empty list.
        if (!piece.empty()) {
            ids.emplace_back(piece.begin(), piece.end());
        }
    }
    return ids;
}

MarketPrefs CreateDefault() {
    MarketPrefs prefs;
    for (const std::string& id : TakeList(PreferencesConstants::NonConsumablePrefs)) {
        prefs.nonConsumableItems.Add(id);
    }
    // Stays a list, unlike the set above, so an id bought twice keeps both entries.
    prefs.purchases = TakeList(PreferencesConstants::PurchasedItems);
    return prefs;
}

} // namespace

MarketPrefs MarketPrefs::Load() {
    if (auto stored = StoredJson::Load<MarketPrefs>(PreferencesConstants::MarketPrefs)) {
        return std::move(*stored);
    }
    MarketPrefs prefs = CreateDefault();
    // The older keys are gone by now, so without this save their contents would exist only in
    // memory.
    prefs.Save();
    return prefs;
}

void MarketPrefs::Save() const {
    StoredJson::Save(PreferencesConstants::MarketPrefs, *this);
}

// These strings are the keys of the saved record; renaming one would cut it off from what players
// have already stored.
void MarketPrefs::DescribeJson(Revizidur::JsonHelper::JsonMembers& members) {
    members("nonConsumableItems", nonConsumableItems);
    members("purchases", purchases);
    members("realPurchases", realPurchases);
    members("purchaseDates", purchaseDates);
    members("offerDueDates", offerDueDates);
    members("satisfiedPacks", satisfiedPacks);
    members("offerIndex", offerIndex);
    members("offerDate", offerDate);
    members("offerResetDate", offerResetDate);
    members("currentOfferData", currentOfferData);
}

} // namespace Com::Pelvanto::Nyra::Market
