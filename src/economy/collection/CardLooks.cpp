/*
 * Picks the name tag, icon and background of a card from its category and rarity, without changing
 * the card.
 */
#include "economy/collection/CardLooks.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::Economy::CardLooks {

namespace {

bool IsRepairedObject(const CollectionItemModel& card) {
    // The First and Completed cards of a mansion set fail this test and go by the set's id.
    return card.category == CollectableCategory::Mansion && card.rarity == CollectableRarity::Common;
}

} // namespace

std::string NameTag(const CollectionItemModel& card) {
    // A repaired object building_1_level_2_object_3 gives building_1_level_2_object_3_name.
    return (IsRepairedObject(card) ? card.collectableId : card.subCategory) + "_name";
}

std::string IconName(const CollectionItemModel& card) {
    return IsRepairedObject(card) || card.category == CollectableCategory::Character ? card.collectableId
                                                                                     : card.subCategory;
}

std::string BackgroundName(const CollectionItemModel& card) {
    if (card.category != CollectableCategory::Character) {
        return fmt::format("Plain{}", ShownRarity(card));
    }
    // Lifts a rarity ordered below Common to Common; Completed never turns into Bronze here, as it
    // does for the plain backgrounds.
    return fmt::format("Character{}", std::max(card.rarity, CollectableRarity::Common));
}

CollectableRarity ShownRarity(const CollectionItemModel& card) {
    switch (card.rarity) {
    case CollectableRarity::First:
        return CollectableRarity::Common;
    case CollectableRarity::Completed:
        return CollectableRarity::Bronze;
    default:
        return card.rarity;
    }
}

} // namespace Com::Pelvanto::Nyra::Economy::CardLooks
