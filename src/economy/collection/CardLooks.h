#pragma once

#include "economy/collection/CollectionData.h"

#include <string>

namespace Com::Pelvanto::Nyra::Economy::CardLooks {

/// The tag of its name: a repaired object has its own, and any other card goes by its set's.
std::string NameTag(const CollectionItemModel& card);
/// In the atlas CollectionCards.
std::string IconName(const CollectionItemModel& card);
/// In the atlas CollectionPopup.
std::string BackgroundName(const CollectionItemModel& card);
/// First cards pass for common and Completed cards for bronze.
CollectableRarity ShownRarity(const CollectionItemModel& card);

} // namespace Com::Pelvanto::Nyra::Economy::CardLooks
