/*
 * Reads the album from its data asset, with one Describe for each level from the album down to the
 * card, and leaves out the fields that CollectionSystem works out at run time.
 */
#include "economy/collection/CollectionData.h"

#include "platform/assets/DataRegistry.h"

namespace Com::Pelvanto::Nyra::Economy {

NYRA_DATA(CollectionData)

void CollectionItemModel::Describe(Fields& fields) {
    fields.Required("collectableId", collectableId);
    fields.Required("rarity", rarity);
}

int SubCollectionModel::UnlockedCount() const {
    // Counts the flags that CollectionSystem refreshes, so it is 0 on freshly read data.
    return static_cast<int>(std::ranges::count_if(items, &CollectionItemModel::isUnlocked));
}

void SubCollectionModel::Describe(Fields& fields) {
    fields.Required("subCategory", subCategory);
    fields.Required("items", items);
    // Left empty, it is filled with defaultReward when CollectionSystem is built.
    fields.Optional("rewardItems", rewardItems);
    fields.Optional("condition", condition);
    fields.Optional("isActive", isActive);
}

void CollectionModel::Describe(Fields& fields) {
    fields.Required("category", category);
    fields.Required("subCollections", subCollections);
}

void CollectionData::Describe(Fields& fields) {
    fields.Required("collections", collections);
    fields.Required("defaultReward", defaultReward);
    fields.Optional("collectionLanguage", collectionLanguage);
}

} // namespace Com::Pelvanto::Nyra::Economy
