#pragma once

#include "content/language/AdditionalLanguage.h"
#include "economy/currency/RewardItem.h"

#include <string>
#include <vector>

namespace Com::Pelvanto::Nyra::Economy {

/// One card of the album.
struct CollectionItemModel {
    std::string collectableId;
    CollectableRarity rarity = CollectableRarity::Common;

    // Kept by CollectionSystem.
    CollectableCategory category = CollectableCategory::Mansion;
    std::string subCategory;
    bool isUnlocked = false;
    /// The First card of its set is unlocked.
    bool canUnlock = false;
    bool isActive = true;
    bool justUnlocked = false;

    void Describe(Fields& fields);
};

/// One set of cards: a case, a floor of the mansion or a character.
struct SubCollectionModel {
    std::string subCategory;
    std::vector<CollectionItemModel> items;
    /// What claiming the full set gives; the album's default when the data names none.
    std::vector<RewardItem> rewardItems;
    /// For a character: the story, episode and clue level that unlock its First card.
    std::vector<int> condition;
    /// An inactive set gives no random cards.
    bool isActive = true;

    // Kept by CollectionSystem.
    CollectableCategory category = CollectableCategory::Mansion;
    bool canClaim = false;
    bool isClaimed = false;

    int UnlockedCount() const;

    void Describe(Fields& fields);
};

/// One tab of the album.
struct CollectionModel {
    CollectableCategory category = CollectableCategory::Mansion;
    std::vector<SubCollectionModel> subCollections;

    void Describe(Fields& fields);
};

/// The data asset that defines the album.
struct CollectionData {
    static constexpr std::string_view ResourceName = "CollectionData";

    std::vector<CollectionModel> collections;
    std::vector<LanguageSystem::AdditionalLanguage> collectionLanguage;
    std::vector<RewardItem> defaultReward;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::Economy
