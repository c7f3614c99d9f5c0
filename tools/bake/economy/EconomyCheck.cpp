/*
 * Tests the economy's tables against rules that reading them does not enforce. `Run` hands each
 * table type to `CheckTable`, which reads the table by its resource name and picks the `Inspect`
 * overload for that type. The overloads only gather messages in `Faults`; `CheckTable` then adds
 * these to the problems under the table's key.
 */
#include "bake/pipeline/Check.h"
#include "core/util/FindBy.h"
#include "economy/collection/CollectionData.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/daily/DailyRewardData.h"
#include "economy/loot/BoxData.h"
#include "economy/loot/LevelRewardData.h"
#include "progression/definitions/StoriesData.h"

#include <cmath>

namespace Bake {

namespace {

using namespace Com::Pelvanto::Nyra::Economy;
using Com::Pelvanto::Nyra::LevelSystem::StoriesData;
using Com::Pelvanto::Nyra::Util::FindBy;

using Faults = std::vector<std::string>;

void Inspect(const BoxData& boxes, const BakedContent& /*content*/, Faults& faults) {
    // Float sums are seldom exact: ten times 0.1F is slightly above 1. A box without entries sums
    // to 0 and is reported.
    constexpr float Tolerance = 1e-4F;
    for (const ItemType boxType : {ItemType::BasicBox, ItemType::PremiumBox}) {
        float sum = 0;
        for (const RandomSelection& entry : boxes.Box(boxType).itemProbabilities) {
            sum += entry.probability;
        }
        if (std::abs(sum - 1) > Tolerance) {
            faults.push_back(fmt::format("the chances of {} sum to {}, not to 1", boxType, sum));
        }
    }
}

void Inspect(const DailyRewardData& daily, const BakedContent& /*content*/, Faults& faults) {
    if (daily.dailyPacks.size() != DailyRewardData::DaysInWeek) {
        faults.emplace_back("there must be one pack for each day of a week");
    }
}

/// A share of a booster's time could fall below the threshold and be taken for a count.
bool HasTimedBooster(const RewardPool& pool) {
    const auto isTimed = [](const RewardItem& line) {
        // The size of the amount alone tells a count from a time, and a count equal to the maximum
        // still passes.
        return IsBooster(line.currency) && line.amount > CurrencyConstants::MaxBoosterCount;
    };
    return std::ranges::any_of(pool.rewards, isTimed) || std::ranges::any_of(pool.continueRewards, isTimed);
}

void Inspect(const LevelRewardData& rewards, const BakedContent& content, Faults& faults) {
    // Stories come from two assets. One that cannot be found is skipped, so its absence is no
    // fault here.
    for (const std::string_view key : {StoriesData::ResourceName, StoriesData::AdditionsKey}) {
        const auto stories = content.Read<StoriesData>(key);
        if (!stories) {
            continue;
        }
        for (const auto& story : stories->stories) {
            const auto* pool = FindBy(rewards.storyRewardPool, &StoryRewardPool::storyId, story.storyId);
            // The missing pool must be tested first, since the other two tests dereference it.
            // They cover the story's own rewards and those of its episodes.
            if (!pool || HasTimedBooster(*pool) || std::ranges::any_of(pool->episodeRewardPool, HasTimedBooster)) {
                faults.push_back(fmt::format("story {} needs a pool, with no timed boosters in it", story.storyId));
            }
        }
    }
}

void Inspect(const CollectionData& album, const BakedContent& content, Faults& faults) {
    const auto requireTag = [&](const std::string& tag) {
        if (!content.HasTag(tag)) {
            faults.push_back(fmt::format("there is no text \"{}\"", tag));
        }
    };
    for (const CollectionModel& collection : album.collections) {
        for (const SubCollectionModel& set : collection.subCollections) {
            // Two conditions in one: a lone First card fails by number, and two Common cards fail
            // by rarity.
            if (set.items.size() < 2 ||
                FindBy(set.items, &CollectionItemModel::rarity, CollectableRarity::First) == nullptr) {
                faults.push_back(fmt::format("{} needs a First card and at least one more", set.subCategory));
            }
            requireTag(set.subCategory + "_name");
            for (const CollectionItemModel& card : set.items) {
                requireTag(card.collectableId + "_description");
                // Every card needs a description, but a name of its own is required just for
                // Common cards of the Mansion category.
                if (collection.category == CollectableCategory::Mansion && card.rarity == CollectableRarity::Common) {
                    requireTag(card.collectableId + "_name");
                }
            }
        }
    }
}

template <class Table>
void CheckTable(const BakedContent& content, Problems& problems) {
    const std::string key(Table::ResourceName);
    // Declared outside the guarded lambda, so that the faults gathered so far outlive it and are
    // added below even when the inspection breaks off.
    Faults faults;
    problems.Guard(key, [&] {
        // A table that is not found leaves `faults` empty and adds nothing here.
        if (const auto table = content.Read<Table>(key)) {
            Inspect(*table, content, faults);
        }
    });
    for (const std::string& fault : faults) {
        problems.Add(key, fault);
    }
}

/// What the economy's rules count on in their tables.
class EconomyCheck final : public Check {
public:
    void Run(const BakedContent& content, Problems& problems) const override {
        CheckTable<BoxData>(content, problems);
        CheckTable<DailyRewardData>(content, problems);
        CheckTable<LevelRewardData>(content, problems);
        CheckTable<CollectionData>(content, problems);
    }
};

NYRA_BAKE_STEP(EconomyCheck);

} // namespace

} // namespace Bake
