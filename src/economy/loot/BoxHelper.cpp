/*
 * Rolls a box by drawing entries without replacement from a private copy of its table. GetItems
 * first strips the excluded currencies, then seeds the shared generator, picks the number of draws
 * and tries to take one entry for each. Everything random between SetSeed and the final Reseed
 * runs on that seed, so adding or reordering a random call there changes what the first boxes
 * hold.
 */
#include "economy/loot/BoxHelper.h"

#include "core/config/ConfigManager.h"
#include "economy/collection/CollectionSystem.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/loot/RandomUtility.h"
#include "platform/math/Random.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr int SeededOpenings = 5;

// The seed is the count of earlier openings of that kind, 0 to 4. Once the stored count is 5 it
// stays there and the generator is reseeded instead.
void SetSeed(ItemType boxType) {
    auto& config = Util::Config::ConfigManager::Get();
    const std::string key = fmt::format("{}_{}", Util::Constants::PreferencesConstants::SeedNumberPrefs, boxType);
    const int opened = config.GetInt(key);
    if (opened >= SeededOpenings) {
        Random::Get().Reseed();
        return;
    }
    Random::Get().Seed(opened);
    config.SetInt(key, opened + 1);
}

int GetAmount(const RandomSectionRange& range) {
    return Random::Get().Range(range.min, range.max) * range.multiplier;
}

/// Takes one entry out of the table. A box never holds both kinds of energy.
std::optional<RandomSectionRange> TakeEntry(std::vector<RandomSectionRange>& table) {
    const int index = RandomUtility::GetRandomValue(table);
    if (index == RandomUtility::NothingDrawn) {
        return std::nullopt;
    }
    // Copied, because the erase below would invalidate a reference.
    const RandomSectionRange drawn = table[index];
    table.erase(table.begin() + index);
    if (drawn.currency == CurrencyType::Energy || drawn.currency == CurrencyType::UnlimitedEnergy) {
        const auto rival =
            drawn.currency == CurrencyType::Energy ? CurrencyType::UnlimitedEnergy : CurrencyType::Energy;
        std::erase_if(table, [rival](const RandomSelection& entry) { return entry.currency == rival; });
    }
    return drawn;
}

} // namespace

std::vector<RewardItem> BoxHelper::GetItems(ItemType boxType, const std::vector<CurrencyType>& zeroCurrencies) const {
    std::vector<RandomSectionRange> table = boxData.Box(boxType).itemProbabilities;
    std::erase_if(table,
                  [&](const RandomSelection& entry) { return std::ranges::count(zeroCurrencies, entry.currency) > 0; });

    SetSeed(boxType);
    const int fewestDraws = boxType == ItemType::BasicBox ? 1 : 2;
    std::vector<RewardItem> items;
    // The upper bound is exclusive: a basic box makes 1 or 2 draws, others 2 or 3. A card that
    // cannot be given still uses up its draw.
    for (int draws = Random::Get().Range(fewestDraws, fewestDraws + 2); draws > 0; --draws) {
        const auto entry = TakeEntry(table);
        if (entry &&
            (!IsCollectable(entry->currency) || collectionSystem.CanGiveRandomCollectable(ToRarity(entry->currency)))) {
            items.push_back({entry->currency, static_cast<float>(GetAmount(*entry))});
        }
    }
    // Later users of the shared generator must not continue the predictable sequence.
    Random::Get().Reseed();
    return items;
}

} // namespace Com::Pelvanto::Nyra::Economy
