#pragma once

#include "core/util/OrderedSet.h"
#include "economy/collection/CollectionData.h"
#include "platform/async/Subject.h"

#include <span>

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Economy {

/// The card album: which cards the player has, which are new, and which full sets were claimed. Naming a set or card
/// that the album lacks, or one already unlocked, does nothing.
class CollectionSystem final : public Owner {
public:
    CollectionSystem(const CollectionData& data, Revizidur::LanguageSystem::ILanguageController& languageController);

    /// References into the album stay good for as long as this lives, and their flags stay current.
    const std::vector<CollectionModel>& Collections() const { return collectionData.collections; }
    std::span<const SubCollectionModel> GetCharacterSubCollections() const;

    /// After every unlock and claim.
    const Subject<>& OnCollectionChanged() const { return onCollectionChanged; }
    bool HasJustUnlockedItems() const { return !justUnlockedItems.empty(); }

    /// Whether an open, active set still lacks a card of that rarity.
    bool CanGiveRandomCollectable(CollectableRarity rarity) const { return !Candidates(rarity).empty(); }
    void AddRandomCollectable(CollectableRarity rarity);

    void UnlockCollectable(CollectableCategory category, std::string_view subCategory, std::string_view collectableId);
    /// Both give the card's rarity when they unlocked it. The First card opens its set to random cards.
    std::optional<CollectableRarity> UnlockFirstCollectable(CollectableCategory category, std::string_view subCategory);
    std::optional<CollectableRarity> UnlockCompletedCollectable(CollectableCategory category,
                                                                std::string_view subCategory);

    /// Marks the set claimed. Its rewards are for the caller to give, in the same step.
    void ClaimCollectable(CollectableCategory category, std::string_view subCategory);

    /// The player has looked at a new card. Raises no event.
    void NotJustUnlocked(std::string_view collectableId);

    // For developers.
    void UnlockAll();

private:
    using Ids = Util::OrderedSet<std::string>;

    SubCollectionModel* FindSet(CollectableCategory category, std::string_view subCategory);
    std::vector<const CollectionItemModel*> Candidates(CollectableRarity rarity) const;
    std::optional<CollectableRarity> UnlockFixedCard(CollectableCategory category, std::string_view subCategory,
                                                     CollectableRarity rarity);
    bool Unlock(const CollectionItemModel* card);
    /// Saves the three sets of ids and derives the album's flags from them.
    void Commit();
    void Refresh(SubCollectionModel& set) const;
    void AppendLanguage();

    Revizidur::LanguageSystem::ILanguageController& languageController;
    CollectionData collectionData;
    Ids unlockedItems;
    Ids claimedSubCategories;
    Ids justUnlockedItems;
    Subject<> onCollectionChanged;
};

} // namespace Com::Pelvanto::Nyra::Economy
